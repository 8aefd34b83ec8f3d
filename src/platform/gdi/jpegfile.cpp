// JPEG encoding of packed DIBs on libjpeg-turbo.
//
// The image is compressed into memory first and written afterwards with checked writes, so
// a full disk is reported and never leaves half a file. libjpeg reports errors through
// error_exit, which must not return: it jumps back here instead of ending the process.
#include "platform/gdi/bmpfile.h"
#include "platform/gdi/metafile_file.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <jpeglib.h>

namespace zu::gdi {

const char kJpegComment[] = "Zodorodu chart image";

namespace {

struct ErrorManager {
  jpeg_error_mgr base;
  std::jmp_buf jump;
};

void OnError(j_common_ptr cinfo) {
  auto* err = reinterpret_cast<ErrorManager*>(cinfo->err);
  std::longjmp(err->jump, 1);
}
void OnMessage(j_common_ptr) {}  // warnings are not printed

// Compresses rows prepared beforehand; no C++ object with a destructor lives across the
// setjmp, so the jump skips nothing that needs cleaning up.
bool Compress(const std::vector<uint8_t>& pixels, int width, int height, int components,
              unsigned char** out, unsigned long* outSize) {
  jpeg_compress_struct cinfo;
  ErrorManager err;
  cinfo.err = jpeg_std_error(&err.base);
  err.base.error_exit = OnError;
  err.base.output_message = OnMessage;
  if (setjmp(err.jump)) {
    jpeg_destroy_compress(&cinfo);
    return false;
  }
  jpeg_create_compress(&cinfo);
  jpeg_mem_dest(&cinfo, out, outSize);
  cinfo.image_width = static_cast<JDIMENSION>(width);
  cinfo.image_height = static_cast<JDIMENSION>(height);
  cinfo.input_components = components;
  cinfo.in_color_space = components == 1 ? JCS_GRAYSCALE : JCS_RGB;
  jpeg_set_defaults(&cinfo);
  jpeg_set_quality(&cinfo, 75, TRUE);
  cinfo.optimize_coding = FALSE;  // baseline, standard tables
  jpeg_start_compress(&cinfo, TRUE);
  jpeg_write_marker(&cinfo, JPEG_COM, reinterpret_cast<const JOCTET*>(kJpegComment),
                    static_cast<unsigned>(std::strlen(kJpegComment)));
  const std::size_t rowBytes = std::size_t(width) * components;
  while (cinfo.next_scanline < cinfo.image_height) {
    JSAMPROW row = const_cast<JSAMPROW>(pixels.data() + cinfo.next_scanline * rowBytes);
    jpeg_write_scanlines(&cinfo, &row, 1);
  }
  jpeg_finish_compress(&cinfo);
  jpeg_destroy_compress(&cinfo);
  return true;
}

}  // namespace

bool WriteJpegFile(const char* path, const uint8_t* dib, std::size_t size) {
  DibLayout l;
  if (!path || !ReadDibLayout(dib, size, &l)) return false;
  bool grey = l.colors > 0;
  for (uint32_t i = 0; grey && i < l.colors; ++i) {
    const uint8_t* e = dib + l.headerBytes + i * (l.core() ? 3 : 4);
    grey = e[0] == e[1] && e[1] == e[2];
  }
  const int components = grey ? 1 : 3;
  const int w = l.width, h = l.rows();
  std::vector<uint8_t> pixels(std::size_t(w) * h * components);
  uint8_t* p = pixels.data();
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const uint32_t c = DibPixel(dib, l, x, y);
      if (grey) {
        *p++ = static_cast<uint8_t>(c);
      } else {
        *p++ = static_cast<uint8_t>(c >> 16);
        *p++ = static_cast<uint8_t>(c >> 8);
        *p++ = static_cast<uint8_t>(c);
      }
    }
  }
  unsigned char* out = nullptr;
  unsigned long outSize = 0;
  const bool compressed = Compress(pixels, w, h, components, &out, &outSize);
  bool written = false;
  if (compressed) {
    CheckedFile f(path);
    if (f.ok()) {
      f.Write(out, outSize);
      written = f.Commit();
    }
  }
  std::free(out);
  return written;
}

}  // namespace zu::gdi
