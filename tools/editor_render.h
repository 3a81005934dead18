#pragma once

#include <QStringList>

// render --editor FILE.hy3 --png OUT.png [--board OUT.png] [--row N] [--late-night]
// [--zoom N]: the route editor's window on a route, drawn offscreen, and its board view alone.
int renderEditor(const QStringList& args);
