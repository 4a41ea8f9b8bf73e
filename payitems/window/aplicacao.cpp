#include "payitems/window/aplicacao.h"

#include "general/falhas.h"
#include "general/messages.h"
#include "platform/dataset/failures.h"

namespace zv {

AplicacaoVer::AplicacaoVer() : janela_(std::make_unique<TZvfVer>(*this)), ZvfVer(*janela_) {}

AplicacaoVer::~AplicacaoVer() {
    janela_.reset();
}

void AplicacaoVer::mostraRecusa(const ds::Failure& f) {
    Mostra_Aviso(falhaRecusa(QStringLiteral("Gravação recusada em"), f.table, f.key, f.message),
                 QStringLiteral("S"));
}

}  // namespace zv
