#include "core/permissao.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace permissoes {

void recusar(Recusa tipo)
{
    const char* titulo = tipo == Recusa::Acesso ? "Restrição de acesso" : "Restrição";
    const char* texto =
        tipo == Recusa::Odometro ? "Permissão negada para determinar valor de Odômetro!" : "Permissão negada!";
    QMessageBox::critical(nullptr, QCoreApplication::translate("permissoes", titulo),
                          QCoreApplication::translate("permissoes", texto), QMessageBox::Ok);
}

bool permitir(uint64_t mascara, int bit, Recusa tipo)
{
    if (tem(mascara, bit))
        return true;
    recusar(tipo);
    return false;
}

} // namespace permissoes
