/* render_wav IN.xm OUT.wav: renders one pass through an XM module (until it
 * comes back to an order position it has played) to a 44100 Hz 16-bit
 * stereo WAV file, with the installed nolv-xm library's C interface alone. */
#include <nolv/xm.h>

#include <errno.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

enum { rate = 44100, block_frames = 4096 };

static void put_u16(unsigned char* out, unsigned v) {
    out[0] = (unsigned char)(v & 0xff);
    out[1] = (unsigned char)((v >> 8) & 0xff);
}

static void put_u32(unsigned char* out, uint32_t v) {
    put_u16(out, v & 0xffff);
    put_u16(out + 2, v >> 16);
}

/* The 44-byte header of a 16-bit stereo PCM file of `frames` frames. */
static int write_header(FILE* out, uint32_t frames) {
    unsigned char h[44];
    memcpy(h, "RIFF", 4);
    put_u32(h + 4, 36 + frames * 4);
    memcpy(h + 8, "WAVEfmt ", 8);
    put_u32(h + 16, 16); /* format chunk size */
    put_u16(h + 20, 1);  /* PCM */
    put_u16(h + 22, 2);  /* stereo */
    put_u32(h + 24, rate);
    put_u32(h + 28, rate * 4); /* bytes a second */
    put_u16(h + 32, 4);        /* bytes a frame */
    put_u16(h + 34, 16);       /* bits a sample */
    memcpy(h + 36, "data", 4);
    put_u32(h + 40, frames * 4);
    return fwrite(h, 1, sizeof h, out) == sizeof h;
}

/* Renders the whole pass into out after its header; the frames written, or
 * -1 when writing fails. Samples are written little-endian whatever the
 * machine. */
static long long write_samples(nolv_xm_player* player, FILE* out) {
    static int16_t block[2 * block_frames];
    static unsigned char bytes[4 * block_frames];
    long long total = 0;
    int n, i;
    while ((n = nolv_xm_render_int16(player, block, block_frames)) > 0) {
        for (i = 0; i < 2 * n; ++i) put_u16(bytes + 2 * i, (uint16_t)block[i]);
        if (fwrite(bytes, 4, (size_t)n, out) != (size_t)n) return -1;
        total += n;
    }
    return total;
}

int main(int argc, char** argv) {
    nolv_xm_song* song;
    nolv_xm_player* player;
    nolv_xm_load_report report;
    char* temporary;
    FILE* out;
    long long frames;
    int ok;
    if (argc == 2 && (strcmp(argv[1], "--help") == 0 || strcmp(argv[1], "-h") == 0)) {
        printf("usage: render_wav IN.xm OUT.wav\nRenders one pass through the module to 44100 Hz 16-bit stereo WAV.\n");
        return 0;
    }
    if (argc != 3) {
        fprintf(stderr, "usage: render_wav IN.xm OUT.wav (--help for more)\n");
        return 2;
    }
    if (nolv_xm_song_load_file(argv[1], &song, &report) != NOLV_XM_OK) {
        fprintf(stderr, "render_wav: %s: %s\n", argv[1], report.message);
        return 1;
    }
    if (report.warning[0]) fprintf(stderr, "render_wav: %s: %s\n", argv[1], report.warning);
    if (nolv_xm_player_create(song, rate, NOLV_XM_PROFILE_TRACKER, &player) != NOLV_XM_OK) {
        fprintf(stderr, "render_wav: out of memory\n");
        nolv_xm_song_free(song);
        return 1;
    }

    /* Written to a temporary name and renamed at the end: a failed run
     * leaves no half-written OUT.wav behind. */
    temporary = malloc(strlen(argv[2]) + sizeof ".part");
    if (!temporary) return 1;
    strcpy(temporary, argv[2]);
    strcat(temporary, ".part");
    out = fopen(temporary, "wb");
    if (!out) {
        fprintf(stderr, "render_wav: cannot write %s: %s\n", temporary, strerror(errno));
        return 1;
    }
    ok = write_header(out, 0);
    frames = ok ? write_samples(player, out) : -1;
    /* The length is known now: the header again, with it. */
    ok = frames >= 0 && fseek(out, 0, SEEK_SET) == 0 && write_header(out, (uint32_t)frames);
    ok = fclose(out) == 0 && ok;
    nolv_xm_player_free(player);
    nolv_xm_song_free(song);
    if (!ok || rename(temporary, argv[2]) != 0) {
        fprintf(stderr, "render_wav: cannot write %s: %s\n", argv[2], strerror(errno));
        remove(temporary);
        free(temporary);
        return 1;
    }
    free(temporary);
    printf("%s: %lld frames (%.1f s)\n", argv[2], frames, (double)frames / rate);
    return 0;
}
