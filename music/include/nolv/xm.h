/* nolv-xm: a player for FastTracker 2 extended modules (.xm), C99.
 *
 *     nolv_xm_song* song;
 *     nolv_xm_load_report report;
 *     if (nolv_xm_song_load_file("tune.xm", &song, &report) != NOLV_XM_OK) {
 *         fprintf(stderr, "%s\n", report.message);
 *         return 1;
 *     }
 *     nolv_xm_player* player;
 *     nolv_xm_player_create(song, 44100, NOLV_XM_PROFILE_TRACKER, &player);
 *     int16_t frames[2 * 1024];
 *     int n;
 *     while ((n = nolv_xm_render_int16(player, frames, 1024)) > 0)
 *         fwrite(frames, 4, (size_t)n, out);   (n stereo frames, left then right)
 *     nolv_xm_player_free(player);
 *     nolv_xm_song_free(song);
 *
 * Ownership: every handle a call hands out belongs to the caller, who frees
 * it with the matching _free call (NULL is accepted there). A player reads
 * its song and does not own it: the song must outlive every player of it.
 * Loading copies what it needs; the bytes given to a load from memory are
 * read during the call only.
 *
 * Threads: a song never changes after loading, so any number of players on
 * any threads may play one song at once. A player is used by one thread at a
 * time (one player per thread, or the caller's own lock). No call keeps
 * state outside the handles given to it.
 *
 * Limits: rates 8000..192000 frames a second (others are brought into that
 * range); modules of at most 32 channels, 128 instruments, 256 samples an
 * instrument, 256 orders, 256 rows a pattern; one pass through a song is
 * followed for at most 20 minutes (a song that only loops inside its
 * patterns would never come round an order position). Text buffers are the
 * sizes given below, always NUL-terminated. */
#ifndef NOLV_XM_H
#define NOLV_XM_H

#include <stddef.h>
#include <stdint.h>

#define NOLV_XM_VERSION_MAJOR 1
#define NOLV_XM_VERSION_MINOR 0
#define NOLV_XM_VERSION_PATCH 0
/* major * 10000 + minor * 100 + patch, as nolv_xm_version() returns it. */
#define NOLV_XM_VERSION (NOLV_XM_VERSION_MAJOR * 10000 + NOLV_XM_VERSION_MINOR * 100 + NOLV_XM_VERSION_PATCH)

#if defined(NOLV_XM_BUILDING) && defined(__GNUC__)
#define NOLV_XM_API __attribute__((visibility("default")))
#else
#define NOLV_XM_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

typedef struct nolv_xm_song nolv_xm_song;
typedef struct nolv_xm_player nolv_xm_player;

/* The version of the library in use (NOLV_XM_VERSION of the build), and as
 * text ("1.0.0"; static storage). */
NOLV_XM_API int nolv_xm_version(void);
NOLV_XM_API const char* nolv_xm_version_string(void);

/* What a call returns: NOLV_XM_OK or one of the errors, all negative. */
enum {
    NOLV_XM_OK = 0,
    NOLV_XM_ERROR_ARGUMENT = -1,   /* a handle or pointer is NULL, or a value is out of its range */
    NOLV_XM_ERROR_FILE = -2,       /* the file cannot be read */
    NOLV_XM_ERROR_FORMAT = -3,     /* not an extended module, or one too damaged to play */
    NOLV_XM_ERROR_MEMORY = -4,     /* out of memory */
    NOLV_XM_ERROR_NOT_REACHED = -5 /* a seek target the song never plays */
};
/* A fixed text for a status ("unknown status" for others; static storage). */
NOLV_XM_API const char* nolv_xm_status_message(int status);

/* How the effects are played: as FastTracker 2 plays a module (tracker),
 * or as the Nolvemarisca show plays its own song (show). */
enum { NOLV_XM_PROFILE_TRACKER = 0, NOLV_XM_PROFILE_SHOW = 1 };

/* ---- Songs ---------------------------------------------------------- */

#define NOLV_XM_MESSAGE_SIZE 256
/* What a load says beyond its status. */
typedef struct nolv_xm_load_report {
    int status;                         /* as returned */
    char message[NOLV_XM_MESSAGE_SIZE]; /* why the load failed; "" after a load */
    /* What a loaded song had mended (a file ending inside its instruments or
     * sample data: what is there is kept, the rest is silent); "" if nothing. */
    char warning[NOLV_XM_MESSAGE_SIZE];
} nolv_xm_load_report;

/* Loads a module into *song (NULL on failure). report may be NULL. A file's
 * message begins with its path ("PATH: REASON"); only a regular file of at
 * most 256 MiB is read: a folder, a device, a pipe or a larger file is
 * refused unread. */
NOLV_XM_API int nolv_xm_song_load_file(const char* path, nolv_xm_song** song, nolv_xm_load_report* report);
NOLV_XM_API int nolv_xm_song_load_memory(const void* data, size_t size, nolv_xm_song** song,
                                         nolv_xm_load_report* report);
NOLV_XM_API void nolv_xm_song_free(nolv_xm_song* song);

#define NOLV_XM_TITLE_SIZE 21 /* 20 stored bytes and the NUL */
#define NOLV_XM_NAME_SIZE 23  /* 22 stored bytes and the NUL */

typedef struct nolv_xm_song_info {
    char title[NOLV_XM_TITLE_SIZE]; /* without its padding */
    int channels;
    int orders; /* order positions that are played */
    int patterns;
    int restart_order;
    int initial_speed; /* ticks per row */
    int initial_bpm;
    int linear_frequencies; /* 1: linear frequency table, 0: Amiga periods */
    int instruments;
} nolv_xm_song_info;

typedef struct nolv_xm_instrument_info {
    char name[NOLV_XM_NAME_SIZE];
    int samples;
} nolv_xm_instrument_info;

typedef struct nolv_xm_sample_info {
    char name[NOLV_XM_NAME_SIZE];
    uint32_t frames;
    int looped; /* 1 for a forward or ping-pong loop */
} nolv_xm_sample_info;

NOLV_XM_API int nolv_xm_song_get_info(const nolv_xm_song* song, nolv_xm_song_info* info);
/* instrument 0..instruments-1, sample 0..samples-1. */
NOLV_XM_API int nolv_xm_song_get_instrument(const nolv_xm_song* song, int instrument, nolv_xm_instrument_info* info);
NOLV_XM_API int nolv_xm_song_get_sample(const nolv_xm_song* song, int instrument, int sample,
                                        nolv_xm_sample_info* info);

/* Frames of one pass through the song at rate: from the start until it
 * comes back to an order position it has played or its pattern loops can
 * never end. A player with repeat count 0 renders exactly these frames.
 * Negative on an argument error. */
NOLV_XM_API int64_t nolv_xm_song_play_frames(const nolv_xm_song* song, int rate, int profile);
/* The same pass in seconds. Under the tracker profile this is the tracker's
 * own time, each tick 2.5 / bpm seconds, and so the same at every rate; a
 * render plays whole-frame ticks, as FastTracker 2 and the other players do,
 * so its frames fall short of seconds * rate by less than one frame a tick.
 * The show profile gives frames / rate. Negative on an argument error. */
NOLV_XM_API double nolv_xm_song_play_seconds(const nolv_xm_song* song, int rate, int profile);

/* ---- Players -------------------------------------------------------- */

/* Plays song from its start at rate frames a second with the profile, into
 * *player (NULL on failure). Defaults: linear interpolation, repeat count 0,
 * separation 100 %, gain 0 dB, no row callback. */
NOLV_XM_API int nolv_xm_player_create(const nolv_xm_song* song, int rate, int profile, nolv_xm_player** player);
NOLV_XM_API void nolv_xm_player_free(nolv_xm_player* player);
/* The rate the player plays at (the one asked for, brought into range). */
NOLV_XM_API int nolv_xm_player_get_rate(const nolv_xm_player* player);

/* How a voice reads between the frames of its sample. */
enum {
    NOLV_XM_INTERPOLATION_NONE = 0,   /* the frame at or before the position */
    NOLV_XM_INTERPOLATION_LINEAR = 1, /* between the two frames around it (as the show plays) */
    NOLV_XM_INTERPOLATION_CUBIC = 2,  /* 4-point Catmull-Rom spline */
    NOLV_XM_INTERPOLATION_SINC = 3    /* 8-tap Kaiser-windowed sinc */
};
NOLV_XM_API int nolv_xm_player_set_interpolation(nolv_xm_player* player, int interpolation);

/* How often the song's loop is played after the first pass: 0 plays the
 * song once, N plays its loop N more times, -1 without end. Rendering then
 * writes fewer frames than asked at the end, and 0 after it. Other negative
 * values are an argument error. Set it before rendering: passes are only
 * followed while the count is 0 or more (their record grows to its size in
 * the first pass and allocates no more after that). */
NOLV_XM_API int nolv_xm_player_set_repeat(nolv_xm_player* player, int repeat_count);

/* Stereo separation 0..100 %: 100 as the song pans (the default), 0 mono. */
NOLV_XM_API int nolv_xm_player_set_separation(nolv_xm_player* player, int percent);

/* Gain in dB applied to the output, -60..+24 (0 is the default, unchanged). */
NOLV_XM_API int nolv_xm_player_set_gain(nolv_xm_player* player, double decibels);

/* Called while rendering whenever a row starts: its order position and
 * row, and the frame (since the start or the last seek's target) the row's
 * first tick begins at. The call comes from the rendering thread, inside
 * nolv_xm_render_*; it must not call into the same player. NULL removes it. */
typedef void (*nolv_xm_row_callback)(void* user, int order, int row, int64_t frame);
NOLV_XM_API int nolv_xm_player_set_row_callback(nolv_xm_player* player, nolv_xm_row_callback callback, void* user);

/* The next frames, interleaved stereo (left, right), with at most frames
 * frames: floats in [-1, 1] at 0 dB (full scale is 1; louder passages may go
 * beyond it: they are not clipped), or 16-bit samples rounded to the nearest
 * and clipped. Returns the frames written: all asked for while the song
 * plays, fewer at its end (see the repeat count), then 0; negative on an
 * argument error. Frames past the returned count are left as they were. */
NOLV_XM_API int nolv_xm_render_float(nolv_xm_player* player, float* stereo, int frames);
NOLV_XM_API int nolv_xm_render_int16(nolv_xm_player* player, int16_t* stereo, int frames);

typedef struct nolv_xm_position {
    int order;   /* order position of the row playing now */
    int row;     /* the row the last rendered frame belongs to */
    int pattern; /* the pattern at that order position */
    int speed;   /* ticks per row */
    int bpm;
    int playing_channels; /* channels sounding now (a note fading out counts) */
    int playing_voices;   /* voices sounding: a channel's note fading under the next is a second one */
    int64_t frame;        /* frames rendered since the start or the last seek's target */
    /* Why rendering has ended (see the repeat count): NOLV_XM_PLAYING while
     * it goes on, NOLV_XM_ENDED_REPEATS when the song came round for the last
     * time, NOLV_XM_ENDED_LIMIT when a pass reached 20 minutes first. */
    int ended;
    int loop_order; /* the order position the song last came back to; -1 before */
} nolv_xm_position;
enum { NOLV_XM_PLAYING = 0, NOLV_XM_ENDED_REPEATS = 1, NOLV_XM_ENDED_LIMIT = 2 };
NOLV_XM_API int nolv_xm_player_get_position(const nolv_xm_player* player, nolv_xm_position* position);

/* Starts the song afresh at order position `order` (0..orders-1): the
 * song's start state (speed, tempo, volumes) as if the song began there,
 * the frame count from 0. */
NOLV_XM_API int nolv_xm_player_start_at_order(nolv_xm_player* player, int order);

/* Plays from the start of row `row` of order position `order`, as if the
 * song had played up to there (every effect memory as it would be).
 * NOLV_XM_ERROR_NOT_REACHED, with playback at the start, when one pass
 * through the song never reaches it. */
NOLV_XM_API int nolv_xm_player_seek_row(nolv_xm_player* player, int order, int row);
/* Plays from `seconds` into the song, as if played up to there. Negative
 * seconds and NaN mean 0. A time at or past the end of all the passes of
 * the repeat count leaves the player at that end at once (rendering gives
 * 0 frames); when the song repeats without end a time past its first pass
 * plays on from that pass's end. Otherwise it takes as long as mixing up to
 * the target. */
NOLV_XM_API int nolv_xm_player_seek_seconds(nolv_xm_player* player, double seconds);

#ifdef __cplusplus
}
#endif

#endif /* NOLV_XM_H */
