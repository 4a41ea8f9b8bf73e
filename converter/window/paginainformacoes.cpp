#include "converter/window/paginainformacoes.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace zv {

PaginaInformacoes::PaginaInformacoes(QWidget* parent) : PaginaComParametros(parent) {
    auto* filtros = new QHBoxLayout;
    const auto marca = [&](const char* texto) {
        auto* box = new QCheckBox(QLatin1String(texto), this);
        filtros->addWidget(box);
        return box;
    };
    CkTAB = marca("TAB");
    CkCAD = marca("CAD");
    CkCDS = marca("CDS");
    CkDIG = marca("DIG");
    CkMOV = marca("MOV");
    filtros->addStretch();
    auto* pagina = new QVBoxLayout(this);
    pagina->addLayout(filtros);
    pagina->addStretch();

    using controles::vincula;
    using P = Parametros;
    vinculos_ << vincula(CkTAB, &P::CkTAB) << vincula(CkCAD, &P::CkCAD) << vincula(CkCDS, &P::CkCDS)
              << vincula(CkDIG, &P::CkDIG) << vincula(CkMOV, &P::CkMOV);
}

}  // namespace zv
