#pragma once
// The layouts the main window's panels are built with: one margin and spacing for them all.
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace orb::layouts {

// A row of widgets with no margins of its own (to nest in another layout).
inline QHBoxLayout* row(int spacing = 3) {
    auto* layout = new QHBoxLayout;
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    return layout;
}

// The column layout of a panel.
inline QVBoxLayout* column(QWidget* parent, int spacing = 3) {
    auto* layout = new QVBoxLayout(parent);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(spacing);
    return layout;
}

// The grid layout of a panel.
inline QGridLayout* grid(QWidget* parent, int spacing = 3) {
    auto* layout = new QGridLayout(parent);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(spacing);
    return layout;
}

} // namespace orb::layouts
