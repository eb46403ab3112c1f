#pragma once

#include "datasheet/EnvelopeDiagram.h"

#include <QWidget>

#include <optional>

// The operating limits page's own diagram of the envelope, beside the maker's picture. Shows
// nothing (and stays hidden) without an envelope file.
class EnvelopeDiagramView : public QWidget {
public:
    explicit EnvelopeDiagramView(QWidget* parent = nullptr);

    void setDiagram(std::optional<EnvelopeDiagram> diagram);
    const std::optional<EnvelopeDiagram>& diagram() const { return m_diagram; }

    QSize sizeHint() const override { return {480, 360}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<EnvelopeDiagram> m_diagram;
};
