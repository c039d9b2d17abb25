#include "reports/abridorrelatorio.h"

#include <cstring>

#include "link/comandos.h"
#include "reports/frmrelatorio.h"
#include "state/cliconf.h"

abridorRelatorio::abridorRelatorio(comandos* cmd, QWidget* janelaPai, cliConf* conf, QObject* parent)
    : QObject(parent), cmd(cmd), janelaPai(janelaPai), conf(conf)
{
    connect(cmd, &comandos::relatorioHtml, this, &abridorRelatorio::abrir);
}

abridorRelatorio::~abridorRelatorio()
{
    // A window without a parent window is this object's to release.
    if (relatorio && !relatorio->parent())
        delete relatorio.data();
}

frmRelatorio* abridorRelatorio::atual() const
{
    return relatorio.data();
}

void abridorRelatorio::abrir(const QByteArray& html, uint32_t reloid)
{
    // An export of the previous window may be running below this answer: it goes once
    // its dialog is closed.
    if (relatorio)
        relatorio->descartar();
    // The window owns its copy, with the text's closing zero byte.
    char* conteudo = new char[size_t(html.size()) + 1];
    std::memcpy(conteudo, html.constData(), size_t(html.size()) + 1);
    relatorio = new frmRelatorio(conteudo, html.size(), janelaPai, conf, reloid);
    connect(relatorio, &frmRelatorio::novoEvento, cmd, &comandos::novoEvento);
    if (conf->getTamJanRelatorio().isValid())
        relatorio->resize(conf->getTamJanRelatorio());
    if (conf->getJanRelatorioMaximizada())
        relatorio->showMaximized();
    else
        relatorio->show();
}
