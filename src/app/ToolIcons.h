#pragma once

#include <QIcon>

class QStyle;

// Icons of the menus and tool bars: Qt's standard icons where one fits, the others drawn.
namespace ToolIcons {

enum class Kind {
    Open,
    Save,
    Print,
    Cut,
    Copy,
    Paste,
    Cascade,
    TileHorizontal,
    TileVertical,
    Help
};

QIcon icon(Kind kind, const QStyle& style);
// The 32 x 32 picture of a product family's tool button.
QIcon familyIcon(int family);

} // namespace ToolIcons
