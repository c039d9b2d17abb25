#include "widgets/sframeeventoitemymr.h"

#include "core/sdebug.h"

sFrameEventoItemYmr::sFrameEventoItemYmr(QWidget* parent, cliConf* conf, int tipo, uint8_t reservado)
    : sFrameEventoItemAbstract(parent, conf, tipo, reservado)
{
    classe = QStringLiteral("sFrameEventoItemYmr");
    SDEBUG(1, " %s\n", "> Criando objeto");
    montar(true, false);
}

sFrameEventoItemYmr::~sFrameEventoItemYmr() = default;

void sFrameEventoItemYmr::setTexto(QString t)
{
    texto = t;
}

void sFrameEventoItemYmr::cboEventoAtivado(int index, const QString& operador, const QString& valor)
{
    prepararItem(Familia::Ymr, index, operador, valor, texto);
}

void sFrameEventoItemYmr::carregar(QString streve)
{
    carregarItem(Familia::Ymr, streve);
}

