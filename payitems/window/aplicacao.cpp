#include "payitems/window/aplicacao.h"

#include "general/messages.h"
#include "platform/dataset/failures.h"

namespace zv {

AplicacaoVer::AplicacaoVer() : ZvfVer(*this) {
    // A change the database refuses is never silent.
    ds::setFailureSink(
        [](const ds::Failure& f) { Mostra_Aviso(ds::describe(f), QStringLiteral("S")); });
}

AplicacaoVer::~AplicacaoVer() {
    ds::setFailureSink({});
}

}  // namespace zv
