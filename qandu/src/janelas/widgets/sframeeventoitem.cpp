#include "widgets/sframeeventoitem.h"

#include <QComboBox>

#include "core/sdebug.h"

namespace {

// Texts of the shared item preparation, looked up in this class's context.
[[maybe_unused]] const char* const TEXTOS_ITEM[] = {
    QT_TRANSLATE_NOOP("sFrameEventoItem", "DESATIVADO"),
    QT_TRANSLATE_NOOP("sFrameEventoItem", "ATIVADO"),
    QT_TRANSLATE_NOOP("sFrameEventoItem", "Todos os Sensores"),
    QT_TRANSLATE_NOOP("sFrameEventoItem", "DESINIBIR"),
    QT_TRANSLATE_NOOP("sFrameEventoItem", "INIBIR"),
    QT_TRANSLATE_NOOP("sFrameEventoItem", "DESATIVAR"),
    QT_TRANSLATE_NOOP("sFrameEventoItem", "ATIVAR"),
    QT_TRANSLATE_NOOP("sFrameEventoItem", "FORA"),
    QT_TRANSLATE_NOOP("sFrameEventoItem", "DENTRO"),
    QT_TRANSLATE_NOOP("sFrameEventoItem", "Desembarcar"),
};

} // namespace

sFrameEventoItem::sFrameEventoItem(QWidget* parent, cliConf* conf, int tipo, uint8_t reservado)
    : sFrameEventoItemAbstract(parent, conf, tipo, reservado)
{
    classe = QStringLiteral("sFrameEventoItem");
    SDEBUG(1, " %s\n", "> Criando objeto");
    montar(true, true);
    connect(cboLayoutWrp8, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &sFrameEventoItem::cboLayoutWrp8_Changed);
}

sFrameEventoItem::~sFrameEventoItem() = default;

void sFrameEventoItem::setTexto(QString t)
{
    texto = t;
}

void sFrameEventoItem::cboEventoAtivado(int index, const QString& operador, const QString& valor)
{
    prepararItem(Familia::Generica, index, operador, valor, texto);
}

void sFrameEventoItem::carregar(QString streve)
{
    carregarItem(Familia::Generica, streve);
}

void sFrameEventoItem::cboLayoutWrp8_Changed(int index)
{
    listarMacrosWrp8(index);
}

