#include "tools/picgen/Picture.h"
std::vector<Scene> Scenes() { return {}; }
QImage RenderIcon(int size) { QImage i(size, size, QImage::Format_RGB32); i.fill(Qt::black); return i; }
