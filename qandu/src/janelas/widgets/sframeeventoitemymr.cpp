#include "widgets/sframeeventoitemymr.h"

#include "core/sdebug.h"

namespace {

// Texts of the shared item preparation, looked up in this class's context.
[[maybe_unused]] const char* const TEXTOS_ITEM[] = {
    QT_TRANSLATE_NOOP("sFrameEventoItemYmr", "DESATIVADO"),
    QT_TRANSLATE_NOOP("sFrameEventoItemYmr", "ATIVADO"),
    QT_TRANSLATE_NOOP("sFrameEventoItemYmr", "Todos os Sensores"),
    QT_TRANSLATE_NOOP("sFrameEventoItemYmr", "DESINIBIR"),
    QT_TRANSLATE_NOOP("sFrameEventoItemYmr", "INIBIR"),
    QT_TRANSLATE_NOOP("sFrameEventoItemYmr", "DESATIVAR"),
    QT_TRANSLATE_NOOP("sFrameEventoItemYmr", "ATIVAR"),
    QT_TRANSLATE_NOOP("sFrameEventoItemYmr", "FORA"),
    QT_TRANSLATE_NOOP("sFrameEventoItemYmr", "DENTRO"),
    QT_TRANSLATE_NOOP("sFrameEventoItemYmr", "Desembarcar"),
};

} // namespace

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

