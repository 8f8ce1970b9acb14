/*
 * Assembles answer frames byte by byte and decides whether each is acceptable for the command that
 * startCommand armed. Ordinary answers are 0x37, a code, a length (two bytes for code 7), the
 * payload and a check byte. Block answers have a fixed size. Stream mode expects an empty
 * acknowledgement and then counts progress frames. The XOR runs from the length byte through the
 * check byte, so a sound frame leaves it at zero. An accepted answer is frozen until the next
 * startCommand.
 */
#include "rvxmod/link/receiver.h"

#include "rvxmod/link/frame.h"
#include "rvxmod/link/port.h"

namespace rvxmod::link {

namespace {
constexpr std::uint8_t kIdentificationCode = 0x00;
constexpr std::uint8_t kConnectCode = 0x06;
constexpr std::size_t kOrdinaryHeaderSize = 3;  // 0x37, code, length
}  // namespace

void Receiver::startCommand(std::uint8_t expectedCode, int baud) {
    expectedCode_ = expectedCode;
    baud_ = baud;
    responseOK_ = false;
    index_ = 0;
    // A partial answer left by a time-out must not spoil the check of the next one.
    xor_ = 0;
    payloadLength_ = 0;
}

void Receiver::setMode(ReceiveMode mode) {
    mode_ = mode;
    // Leaving any other mode keeps the stream counters; only entering Stream clears them.
    if (mode == ReceiveMode::Stream) {
        streamAck_ = false;
        frameReceived_ = false;
        frameCount_ = 0;
    }
}

void Receiver::feed(std::span<const std::uint8_t> bytes) {
    for (const std::uint8_t byte : bytes) {
        switch (mode_) {
            case ReceiveMode::Ordinary:
                feedOrdinary(byte);
                break;
            case ReceiveMode::BlockRead:
                feedBlock(byte);
                break;
            case ReceiveMode::Stream:
                feedStream(byte);
                break;
        }
    }
}

std::span<const std::uint8_t> Receiver::payload() const {
    // Block and stream answers have no payload view, so callers get an empty span in those modes.
    if (!responseOK_ || mode_ != ReceiveMode::Ordinary) return {};
    return std::span(buffer_).subspan(payloadOffset_, payloadLength_);
}

std::span<const std::uint8_t> Receiver::blockData() const {
    return std::span(buffer_).subspan(kBlockDataOffset, geometry::kBlockSize);
}

bool Receiver::takeFrameReceived() {
    const bool received = frameReceived_;
    frameReceived_ = false;
    return received;
}

// Only a byte at offset 0 can fail the test, since later offsets already sit behind a stored 0x37.
// Anything else discards the partial frame and resynchronises.
bool Receiver::startByteMissing(std::uint8_t byte) {
    buffer_[index_] = byte;
    if (buffer_[0] == kStartByte) return false;
    index_ = 0;
    xor_ = 0;
    return true;
}

bool Receiver::emptyAnswerRefused(std::size_t length) const {
    if (length != 0) return false;
    // Zero-length answers are refused for identification at the fallback baud and for connect at
    // any other baud.
    return baud_ == kFallbackBaud ? expectedCode_ == kIdentificationCode
                                  : expectedCode_ == kConnectCode;
}

void Receiver::reject() {
    responseOK_ = false;
    index_ = 0;
    xor_ = 0;
}

void Receiver::feedOrdinary(std::uint8_t byte) {
    // The accepted answer stays in the buffer until the next send.
    if (responseOK_) return;
    if (startByteMissing(byte)) return;
    // Example frame 37 06 01 05 04: the XOR is 01 ^ 05 ^ 04 = 0, so the frame is accepted.
    if (index_ > 1) xor_ ^= byte;
    ++index_;
    if (index_ < kOrdinaryHeaderSize) return;
    const bool twoByteLength = buffer_[1] == kTwoByteLengthCode;
    const std::size_t headerSize = kOrdinaryHeaderSize + (twoByteLength ? 1 : 0);
    if (index_ < headerSize) return;
    // For code 7 with length bytes 01 02, length is 258, and frameSize below is 4 + 258 + 1 = 263.
    const std::size_t length =
        twoByteLength ? std::size_t{buffer_[2]} * 256 + buffer_[3] : std::size_t{buffer_[2]};
    const std::size_t frameSize = headerSize + length + 1;
    // Checked before any payload byte is stored, so an oversized length cannot write past the
    // buffer; the receiver restarts at the next 0x37.
    if (frameSize > kBufferSize) {
        reject();
        return;
    }
    if (index_ < frameSize) return;
    if (xor_ != 0) ++corruptAnswers_;
    // A well-formed frame with the wrong code is dropped silently and is not counted as corrupt.
    if (emptyAnswerRefused(length) || xor_ != 0 || buffer_[1] != expectedCode_) {
        reject();
        return;
    }
    payloadOffset_ = headerSize;
    payloadLength_ = length;
    responseOK_ = true;
}

void Receiver::feedBlock(std::uint8_t byte) {
    if (responseOK_) return;
    buffer_[index_] = byte;
    if (buffer_[0] != kStartByte) {
        index_ = 0;
        return;
    }
    // After 0x37 and the block-read code, the XOR restarts so that it covers only the length
    // bytes, the block and the check byte.
    if (index_ == 1 && byte == kBlockReadCode) {
        xor_ = 0;
        index_ = 2;
        return;
    }
    xor_ ^= byte;
    ++index_;
    if (index_ < kBlockAnswerSize) return;
    if (xor_ == 0) {
        responseOK_ = true;
    } else {
        ++corruptAnswers_;
        reject();
    }
}

// The acknowledgement is three bytes ending at a zero length byte. A progress frame is complete at
// length + 4 bytes; for example, length 3 ends at byte 7.
void Receiver::feedStream(std::uint8_t byte) {
    if (startByteMissing(byte)) return;
    if (!streamAck_ && index_ == 2) {
        // The acknowledgement ends at its length byte.
        streamAck_ = byte == 0 && buffer_[1] == expectedCode_;
        responseOK_ = streamAck_;
        index_ = 0;
        return;
    }
    if (index_ > 1) xor_ ^= byte;
    ++index_;
    if (index_ <= 2 || index_ != std::size_t{buffer_[2]} + 4) return;
    if (xor_ == 0 && buffer_[1] == expectedCode_) {
        responseOK_ = true;
        frameReceived_ = true;
        ++frameCount_;
    } else {
        // A bad progress frame also clears the acknowledgement, so the next frame's length byte is
        // tested as an acknowledgement again.
        responseOK_ = false;
        streamAck_ = false;
        xor_ = 0;
    }
    index_ = 0;
}

}  // namespace rvxmod::link
