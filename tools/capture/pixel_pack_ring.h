#pragma once
// Asynchronous read-back of the drawn frames: each frame is read into one
// of a few pixel-pack buffers and mapped only when the ring comes round to
// it again, a couple of frames later, so the renderer does not wait for
// every read to finish before it draws the next frame.
#include <cstdint>
#include <vector>

class PixelPackRing {
public:
    struct Frame {
        std::int64_t frame;
        std::int32_t t;
    };

    PixelPackRing() = default;
    ~PixelPackRing();
    PixelPackRing(const PixelPackRing&) = delete;
    PixelPackRing& operator=(const PixelPackRing&) = delete;

    // Buffers for depth frames of width x height RGBA in the current context.
    void create(int width, int height, int depth);
    bool full() const { return pending_.size() >= buffers_.size(); }
    bool empty() const { return pending_.empty(); }
    const Frame& oldest() const { return pending_.front(); }

    // Starts reading the bound read framebuffer for this frame; the ring must
    // not be full.
    void read(std::int64_t frame, std::int32_t t);
    // Maps the oldest pending frame (waits for its read if it still runs):
    // RGBA rows bottom-up. Call release() when done with the pointer.
    const std::uint8_t* map_oldest();
    void release_oldest();

private:
    std::vector<unsigned> buffers_;
    // Oldest first; pending_[i] is in buffers_[(oldest_slot_ + i) % buffers_.size()].
    std::vector<Frame> pending_;
    std::size_t oldest_slot_ = 0;
    int width_ = 0, height_ = 0;
};
