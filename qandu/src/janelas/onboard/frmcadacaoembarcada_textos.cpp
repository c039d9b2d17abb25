// Condition and action texts of the generic embedded actions: items of three fields
// (identifier, state letter, state index) joined by single blanks.
#include "onboard/frmcadacaoembarcada.h"

#include <QComboBox>
#include <QMessageBox>
#include <QVBoxLayout>

#include "core/sdebug.h"
#include "widgets/sframeeventoitem.h"

namespace {

sFrameEventoItem* linha(QVBoxLayout* vblo, int i)
{
    QLayoutItem* item = vblo->itemAt(i);
    return item ? qobject_cast<sFrameEventoItem*>(item->widget()) : nullptr;
}

QString itemDa(const sFrameEventoItem* e)
{
    // An item loaded and not edited goes back as it was stored.
    const QString intacto = e->itemIntacto();
    if (!intacto.isEmpty())
        return intacto;
    const QVariant guardado = sFrameEventoItemAbstract::valorGuardado(e->cboOperador);
    return e->cboEvento->currentData().toString() + QLatin1Char(' ') + e->cboOperador->currentData().toString()
           + QLatin1Char(' ')
           + (guardado.isValid() ? guardado.toString() : QString::number(e->cboOperador->currentIndex()));
}

} // namespace

QString frmCadAcaoEmbarcada::getCondicao(QVBoxLayout* vblo)
{
    SDEBUG(1, " %s\n", "getCondicao()");
    if (vblo->count() == 0) {
        QMessageBox::critical(this, windowTitle(), tr("Não há nenhum alerta!"), QMessageBox::Ok);
        return QString();
    }
    QString texto;
    for (int i = 0; i < vblo->count(); ++i) {
        const sFrameEventoItem* e = linha(vblo, i);
        if (!e)
            continue;
        if (!texto.isEmpty())
            texto += QLatin1Char(' ');
        // One condition left on its placeholder empties the whole block.
        if (e->cboEvento->currentIndex() <= 0)
            return QString();
        texto += itemDa(e);
    }
    return texto;
}

QString frmCadAcaoEmbarcada::getAcao(QVBoxLayout* vblo)
{
    SDEBUG(1, " %s\n", "getAcao()");
    if (vblo->count() == 0) {
        QMessageBox::critical(this, windowTitle(), tr("Não há nenhuma ação!"), QMessageBox::Ok);
        return QString();
    }
    QString texto;
    for (int i = 0; i < vblo->count(); ++i) {
        const sFrameEventoItem* e = linha(vblo, i);
        if (!e || e->cboEvento->currentData().toString() == QLatin1String("-1"))
            continue;
        if (!texto.isEmpty())
            texto += QLatin1Char(' ');
        texto += itemDa(e);
    }
    return texto;
}

QStringList frmCadAcaoEmbarcada::dividirItens(const QString& texto)
{
    const QStringList campos = texto.split(QLatin1Char(' '));
    if (campos.size() < 3)
        return {QString()};
    QStringList itens;
    for (int i = 0; i + 2 < campos.size(); i += 3)
        itens << campos.mid(i, 3).join(QLatin1Char(' '));
    return itens;
}
