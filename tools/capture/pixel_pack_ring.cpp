#include "tools/capture/pixel_pack_ring.h"

#define GL_GLEXT_PROTOTYPES
#include <GL/gl.h>
#include <GL/glext.h>

PixelPackRing::~PixelPackRing() {
    if (!buffers_.empty()) glDeleteBuffers(GLsizei(buffers_.size()), buffers_.data());
}

void PixelPackRing::create(int width, int height, int depth) {
    width_ = width;
    height_ = height;
    buffers_.assign(static_cast<std::size_t>(depth), 0);
    glGenBuffers(depth, buffers_.data());
    const GLsizeiptr bytes = GLsizeiptr(width) * height * 4;
    for (unsigned buffer : buffers_) {
        glBindBuffer(GL_PIXEL_PACK_BUFFER, buffer);
        glBufferData(GL_PIXEL_PACK_BUFFER, bytes, nullptr, GL_STREAM_READ);
    }
    glBindBuffer(GL_PIXEL_PACK_BUFFER, 0);
    pending_.reserve(buffers_.size());
}

void PixelPackRing::read(std::int64_t frame, std::int32_t t) {
    const std::size_t slot = (oldest_slot_ + pending_.size()) % buffers_.size();
    glBindBuffer(GL_PIXEL_PACK_BUFFER, buffers_[slot]);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glBindBuffer(GL_PIXEL_PACK_BUFFER, 0);
    pending_.push_back({frame, t});
}

const std::uint8_t* PixelPackRing::map_oldest() {
    glBindBuffer(GL_PIXEL_PACK_BUFFER, buffers_[oldest_slot_]);
    return static_cast<const std::uint8_t*>(glMapBuffer(GL_PIXEL_PACK_BUFFER, GL_READ_ONLY));
}

void PixelPackRing::release_oldest() {
    glBindBuffer(GL_PIXEL_PACK_BUFFER, buffers_[oldest_slot_]);
    glUnmapBuffer(GL_PIXEL_PACK_BUFFER);
    glBindBuffer(GL_PIXEL_PACK_BUFFER, 0);
    pending_.erase(pending_.begin());
    oldest_slot_ = (oldest_slot_ + 1) % buffers_.size();
}
