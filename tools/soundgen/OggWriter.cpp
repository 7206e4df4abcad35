// WriteOggVorbis over libvorbisenc and libogg.
#include "tools/soundgen/OggWriter.h"

#include <algorithm>
#include <cstdio>

#include <vorbis/vorbisenc.h>

namespace soundgen {
namespace {
// Encodes a stereo buffer to an Ogg Vorbis file, passing samples through libvorbis analysis into
// packets, which libogg gathers into pages for WritePage to put on disk. The three header packets
// go out before any audio. A failed page write clears ok, which stops further writes while
// encoding still runs to the end of the stream, so the cleanup calls are reached.
bool WritePage(std::FILE* file, const ogg_page& page) {
  return std::fwrite(page.header, 1, page.header_len, file) == static_cast<std::size_t>(page.header_len) &&
         std::fwrite(page.body, 1, page.body_len, file) == static_cast<std::size_t>(page.body_len);
}
}  // namespace

bool WriteOggVorbis(const std::string& path, const StereoBuffer& buffer, float quality, std::uint32_t serial) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) {
    std::fprintf(stderr, "soundgen: cannot write %s\n", path.c_str());
    return false;
  }
  vorbis_info info;
  vorbis_info_init(&info);
  if (vorbis_encode_init_vbr(&info, 2, SampleRate, quality) != 0) {
    std::fclose(file);
    vorbis_info_clear(&info);
    return false;
  }
  vorbis_comment comment;
  vorbis_comment_init(&comment);
  vorbis_dsp_state dsp;
  vorbis_block block;
  vorbis_analysis_init(&dsp, &info);
  vorbis_block_init(&dsp, &block);
  ogg_stream_state stream;
  ogg_stream_init(&stream, static_cast<int>(serial));

  bool ok = true;
  ogg_packet header, headerComment, headerCode;
  vorbis_analysis_headerout(&dsp, &comment, &header, &headerComment, &headerCode);
  ogg_stream_packetin(&stream, &header);
  ogg_stream_packetin(&stream, &headerComment);
  ogg_stream_packetin(&stream, &headerCode);
  // Flushing, unlike pageout, emits pages before they are full, so the headers are complete on
  // their own pages and audio starts on a new one, as Vorbis in Ogg requires.
  ogg_page page;
  while (ogg_stream_flush(&stream, &page) != 0) ok = ok && WritePage(file, page);

  const std::size_t frames = buffer.Frames();
  const std::size_t chunk = 4096;
  std::size_t done = 0;
  bool eos = false;
  while (!eos) {
    const std::size_t n = std::min(chunk, frames - done);
    // A count of zero tells the encoder that the input has ended. 10000 frames go in as 4096, 4096
    // and 1808, then 0; an empty buffer starts with the 0.
    if (n == 0) {
      vorbis_analysis_wrote(&dsp, 0);
    } else {
      float** in = vorbis_analysis_buffer(&dsp, static_cast<int>(n));
      for (std::size_t i = 0; i < n; ++i) {
        in[0][i] = std::clamp(buffer.LeftChannel()[done + i], -1.0f, 1.0f);
        in[1][i] = std::clamp(buffer.RightChannel()[done + i], -1.0f, 1.0f);
      }
      vorbis_analysis_wrote(&dsp, static_cast<int>(n));
      done += n;
    }
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
      vorbis_analysis(&block, nullptr);
      vorbis_bitrate_addblock(&block);
      ogg_packet packet;
      while (vorbis_bitrate_flushpacket(&dsp, &packet) != 0) {
        ogg_stream_packetin(&stream, &packet);
        // The loop ends on the page flagged as last, which libogg produces once the encoder's
        // final packet is in.
        while (!eos && ogg_stream_pageout(&stream, &page) != 0) {
          ok = ok && WritePage(file, page);
          if (ogg_page_eos(&page)) eos = true;
        }
      }
    }
  }
  ogg_stream_clear(&stream);
  vorbis_block_clear(&block);
  vorbis_dsp_clear(&dsp);
  vorbis_comment_clear(&comment);
  vorbis_info_clear(&info);
  // fclose stands first so that it runs even after an earlier failure; it also reports errors from
  // flushing buffered data.
  ok = std::fclose(file) == 0 && ok;
  if (!ok) std::fprintf(stderr, "soundgen: error writing %s\n", path.c_str());
  return ok;
}

}  // namespace soundgen
