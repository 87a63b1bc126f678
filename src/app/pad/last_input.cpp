#include "app/pad/last_input.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace ozzle {

LastInput::LastInput()
{
    QCoreApplication::instance()->installEventFilter(this);
}

LastInput::~LastInput()
{
    if (QCoreApplication* application = QCoreApplication::instance()) application->removeEventFilter(this);
}

bool LastInput::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
        // The keys the pad's buttons stand for in menus and dialogs are sent, not typed: they say nothing.
        if (event->spontaneous()) fromPad_ = false;
        break;
    case QEvent::MouseButtonPress:
    case QEvent::Wheel:
        if (event->spontaneous()) fromPad_ = false;
        break;
    default: break;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace ozzle
