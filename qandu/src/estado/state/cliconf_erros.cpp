// Error boxes of the cache facade and the common course of a facade write.
#include "state/cliconf.h"
#include "core/filacaixas.h"

#include <QMessageBox>

#include "cache/dados.h"

void cliConf::mostrarErro(const QString& texto, const QString& titulo)
{
    if (texto.isEmpty())
        return;
    const QString t = titulo.isEmpty() ? tr("Erro") : titulo;
    auto caixa = [t, texto] { QMessageBox::critical(nullptr, t, texto, QMessageBox::Ok, QMessageBox::NoButton); };
    // Raised while a connection decodes: shown once its pass has ended, so that it keeps reading.
    if (filaCaixas::emRecepcao())
        filaCaixas::depois(this, caixa);
    else
        caixa();
}

bool cliConf::mostrarErroBd(const QString& titulo)
{
    if (!bd)
        return false;
    const QString texto = bd->getErro();
    mostrarErro(texto, titulo);
    return !texto.isEmpty();
}

// A text that an earlier call left is taken before the operation runs, so only the
// operation's own text decides. The store and its success actions run before any box
// opens: no event handled inside a box can come between them.
bool cliConf::executarBd(const std::function<void(dados&)>& operacao, const std::function<void()>& sucesso,
                         const QString& titulo)
{
    if (!bd)
        return false;
    const QString anterior = bd->getErro();
    operacao(*bd);
    const QString proprio = bd->getErro();
    if (proprio.isEmpty() && sucesso)
        sucesso();
    mostrarErro(anterior);
    mostrarErro(proprio, titulo);
    return proprio.isEmpty();
}
