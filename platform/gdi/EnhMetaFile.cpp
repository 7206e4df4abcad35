// Metafiles through libemf2svg and Qt SVG.
#include "platform/gdi/EnhMetaFile.h"

#include <emf2svg.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdlib>
#include <memory>
#include <string>

// Turns a metafile into SVG text once, at load, and keeps only the parsed renderer, so each play
// just renders that again at the size asked for. The handle is a plain heap object that passes
// from load through any number of plays to one delete. Loading gives null at the first step that
// fails.
struct EnhMetaFileData {
  std::unique_ptr<QSvgRenderer> renderer;
};

namespace {
constexpr qint64 kMaxFileBytes = 64 * 1024 * 1024;
}

HENHMETAFILE GetEnhMetaFileA(const char* fileName) {
  if (!fileName) return nullptr;
  std::string path(fileName);
  // Safe byte by byte: in UTF-8 a backslash's value never occurs inside a longer character.
  for (char& c : path)
    if (c == '\\') c = '/';
  QFile file(QString::fromUtf8(path.c_str()));
  if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxFileBytes) return nullptr;
  QByteArray bytes = file.readAll();
  if (bytes.isEmpty()) return nullptr;

  generatorOptions options{};
  options.nameSpace = const_cast<char*>("svg");
  options.verbose = false;
  options.emfplus = true;
  options.svgDelimiter = true;
  char* svg = nullptr;
  size_t svgLength = 0;
  const int ok = emf2svg(bytes.data(), static_cast<size_t>(bytes.size()), &svg, &svgLength, &options);
  QByteArray document;
  // Copied and freed before the result is tested, so a failed conversion that still left a buffer
  // does not leak it.
  if (svg) {
    document = QByteArray(svg, static_cast<qsizetype>(svgLength));
    std::free(svg);
  }
  if (!ok || document.isEmpty()) return nullptr;

  auto data = std::make_unique<EnhMetaFileData>();
  data->renderer = std::make_unique<QSvgRenderer>(document);
  if (!data->renderer->isValid()) return nullptr;
  // A metafile read on a worker thread is played on the GUI thread.
  if (const QCoreApplication* app = QCoreApplication::instance()) data->renderer->moveToThread(app->thread());
  // Ownership passes to the caller here; the earlier return frees the data itself.
  return data.release();
}

BOOL DeleteEnhMetaFile(HENHMETAFILE metafile) {
  if (!metafile) return FALSE;
  delete metafile;
  return TRUE;
}

BOOL PlayEnhMetaFile(HDC dc, HENHMETAFILE metafile, const RECT* bounds) {
  if (!dc || !metafile || !bounds) return FALSE;
  // Inverted bounds count as empty too, and that is success: left 10, right 10 answers TRUE.
  if (bounds->right <= bounds->left || bounds->bottom <= bounds->top) return TRUE;
  QPainter p;
  if (!dc->BeginPainter(p)) return FALSE;
  metafile->renderer->render(
      &p, QRectF(bounds->left, bounds->top, bounds->right - bounds->left, bounds->bottom - bounds->top));
  return TRUE;
}
