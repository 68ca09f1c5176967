/* The C interface from a C99 program: loading and its errors, one pass
 * rendered to its end under each profile and in both sample formats. */
#include <nolv/xm.h>

#include <stdio.h>
#include <stdlib.h>

static int failures = 0;

#define CHECK(condition)                                                            \
    do {                                                                            \
        if (!(condition)) {                                                         \
            fprintf(stderr, "%s:%d: failed: %s\n", __FILE__, __LINE__, #condition); \
            ++failures;                                                             \
        }                                                                           \
    } while (0)

/* Renders to the end in blocks of `block`; the frames written. */
static int64_t render_to_end(nolv_xm_player* player, int use_float, int block) {
    static float floats[2 * 4096];
    static int16_t ints[2 * 4096];
    int64_t total = 0;
    int n;
    while ((n = use_float ? nolv_xm_render_float(player, floats, block) : nolv_xm_render_int16(player, ints, block)) >
           0)
        total += n;
    CHECK(n == 0);
    return total;
}

int main(int argc, char** argv) {
    static const struct {
        int profile, use_float, block;
    } passes[] = {{NOLV_XM_PROFILE_SHOW, 0, 4096}, {NOLV_XM_PROFILE_SHOW, 1, 999}, {NOLV_XM_PROFILE_TRACKER, 0, 1}};
    nolv_xm_song* song = NULL;
    nolv_xm_load_report report;
    size_t i;
    if (argc != 2) return 2;

    CHECK(nolv_xm_song_load_file("/nonexistent.xm", &song, &report) == NOLV_XM_ERROR_FILE);
    CHECK(song == NULL && report.status == NOLV_XM_ERROR_FILE && report.message[0] != '\0');
    CHECK(nolv_xm_song_load_memory("xm", 2, &song, &report) == NOLV_XM_ERROR_FORMAT);
    CHECK(nolv_xm_version() == NOLV_XM_VERSION);

    if (nolv_xm_song_load_file(argv[1], &song, &report) != NOLV_XM_OK) {
        fprintf(stderr, "%s: %s\n", argv[1], report.message);
        return 1;
    }
    CHECK(report.warning[0] == '\0');
    for (i = 0; i < sizeof passes / sizeof passes[0]; ++i) {
        nolv_xm_player* player = NULL;
        const int64_t expected = nolv_xm_song_play_frames(song, 44100, passes[i].profile);
        CHECK(expected > 44100);
        CHECK(nolv_xm_player_create(song, 44100, passes[i].profile, &player) == NOLV_XM_OK);
        CHECK(render_to_end(player, passes[i].use_float, passes[i].block) == expected);
        nolv_xm_player_free(player);
    }
    nolv_xm_song_free(song);
    if (failures) fprintf(stderr, "%d checks failed\n", failures);
    return failures ? 1 : 0;
}
