#include "core/permissao.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace permissoes {

void recusar(Recusa tipo)
{
    const char* titulo = tipo == Recusa::Acesso ? QT_TRANSLATE_NOOP("permissoes", "Restrição de acesso")
                                                  : QT_TRANSLATE_NOOP("permissoes", "Restrição");
    const char* texto = tipo == Recusa::Odometro
                            ? QT_TRANSLATE_NOOP("permissoes", "Permissão negada para determinar valor de Odômetro!")
                            : QT_TRANSLATE_NOOP("permissoes", "Permissão negada!");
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
