// "Export Picture": the scale of the garden's picture (the size of a cell in
// pixels; the game's own is 48). The file is asked for afterwards.
#pragma once

#include <QDialog>

class QComboBox;

namespace ozzle {

class ExportPictureDialog : public QDialog {
    Q_OBJECT
public:
    ExportPictureDialog();

    QComboBox& scaleList() const { return *scales_; }

    void accept() override;
    void reject() override;

signals:
    void closedByOk(int cellPixels);
    void closedByCancel();

private:
    QComboBox* scales_;
};

}  // namespace ozzle
