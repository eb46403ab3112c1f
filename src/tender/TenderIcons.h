#pragma once

#include <QColor>
#include <QIcon>

// The tender editor's tool bar pictures, drawn so they look alike on every desktop, whatever
// icon theme it has.
enum class TenderIcon {
    New,
    Open,
    Save,
    Print,
    Cut,
    Copy,
    Paste,
    Bold,
    Italic,
    Underline,
    AlignLeft,
    AlignCenter,
    AlignRight,
    Bullets,
    IndentLess,
    IndentMore,
};

QIcon tenderIcon(TenderIcon icon);
// The colour button: an "A" over a bar of the colour.
QIcon tenderColorIcon(const QColor& color);
