// Marks the core's texts a player reads for Qt's lupdate, which finds them by
// the macro's name; the front end translates them where it shows them. The
// core has no Qt, so the macro is defined here, exactly as Qt defines it.
#pragma once

#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif
