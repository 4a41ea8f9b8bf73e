#pragma once

#include "database/view.h"

// The members every view gives its module, generated from one list of view
// names (an X-macro), so that the code reads `abre_zvtemp2()` as the house
// calls it while the behaviour stays in the view engine:
//   ZV_VIEW_MEMBERS(v): `View& v()`, `abre_v()`, `fecha_v()`, `baixa_v()`;
//   ZV_VIEW_POINTER(v): where the module keeps the view;
//   ZV_VIEW_BIND(v):    in the constructor, once the views exist.
#define ZV_VIEW_MEMBERS(v)    \
    ::zv::View& v() {         \
        return *v##_;         \
    }                         \
    void abre_##v() {         \
        v##_->abre();         \
    }                         \
    void fecha_##v() {        \
        v##_->fecha();        \
    }                         \
    int baixa_##v() {         \
        return v##_->baixa(); \
    }
#define ZV_VIEW_POINTER(v) ::zv::View* v##_ = nullptr;
#define ZV_VIEW_BIND(v) v##_ = &view(QStringLiteral(#v));
