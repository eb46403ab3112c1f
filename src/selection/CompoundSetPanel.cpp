#include "selection/CompoundSetPanel.h"

#include <QGridLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QSpinBox>

#include <utility>

CompoundSetPanel::CompoundSetPanel(QWidget* parent)
    : QFrame(parent), lbVCapt(new QLabel(this)), lbVCompName(new QLabel(this)),
      lbVNumber(new QLabel(this)), seVNumber(new QSpinBox(this)), lbVRefCapCapt(new QLabel(this)),
      lbVRefCap(new QLabel(this)), lbVEvapCapCapt(new QLabel(this)), lbVEvapCap(new QLabel(this)),
      lbVCompCapCapt(new QLabel(this)), lbVCompCap(new QLabel(this)),
      lbVCondCapCapt(new QLabel(this)), lbVCondCap(new QLabel(this)) {
    setFrameShape(QFrame::StyledPanel);
    QFont bold = font();
    bold.setBold(true);
    lbVCapt->setFont(bold);
    lbVCompName->setFont(bold);
    seVNumber->setRange(1, 5);
    seVNumber->setValue(2);
    seVNumber->setEnabled(false);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(8, 6, 8, 6);
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(3);
    grid->addWidget(lbVCapt, 0, 0);
    grid->addWidget(lbVCompName, 0, 1, Qt::AlignRight);
    grid->addWidget(lbVNumber, 1, 0);
    grid->addWidget(seVNumber, 1, 1, Qt::AlignRight);
    int row = 2;
    for (auto [caption, value] : {std::pair{lbVRefCapCapt, lbVRefCap},
                                  {lbVEvapCapCapt, lbVEvapCap},
                                  {lbVCompCapCapt, lbVCompCap},
                                  {lbVCondCapCapt, lbVCondCap}}) {
        grid->addWidget(caption, row, 0);
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        value->setMinimumWidth(70);
        grid->addWidget(value, row, 1);
        ++row;
    }
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(seVNumber, &QSpinBox::valueChanged, this, &CompoundSetPanel::countChanged);
    hide();
}

void CompoundSetPanel::Show(const CompoundView& view) {
    if (!view.Visible) {
        hide();
        return;
    }
    {
        const QSignalBlocker block(seVNumber);
        seVNumber->setMaximum(view.Maximum);
        seVNumber->setEnabled(view.CountEnabled);
        seVNumber->setValue(view.Count);
    }
    lbVCompName->setText(view.ModelName);
    lbVRefCapCapt->setText(view.Captions.value(0));
    lbVEvapCapCapt->setText(view.Captions.value(1));
    lbVCompCapCapt->setText(view.Captions.value(2));
    lbVCondCapCapt->setText(view.Captions.value(3));
    lbVRefCap->setText(view.Values.value(0));
    lbVEvapCap->setText(view.Values.value(1));
    lbVCompCap->setText(view.Values.value(2));
    // Too many compressors leave the condenser value as it was.
    if (!view.Values.value(3).isEmpty() || !view.Values.value(0).isEmpty())
        lbVCondCap->setText(view.Values.value(3));
    show();
}
