#include "widgets/textoregra.h"

#include <QComboBox>
#include <QLineEdit>

#include "widgets/sframeeventoitemacaoymr.h"
#include "widgets/sframeeventoitemymr.h"

namespace textoRegra {

namespace {

QString semBrancos(const QString& s)
{
    return QString(s).replace(QLatin1Char(' '), QLatin1Char('^'));
}

// The chosen entry's position, or the value stored with an entry that shows a stored value.
QString posicaoOuGuardado(const QComboBox* c, int deslocamento = 0)
{
    const QVariant guardado = sFrameEventoItemAbstract::valorGuardado(c);
    return guardado.isValid() ? guardado.toString() : QString::number(c->currentIndex() + deslocamento);
}

QString itemAcaoYmr(const sFrameEventoItemAcaoYmr* l)
{
    const QString dado = l->cboOperador->currentData().toString();
    const bool deslocado = !dado.isEmpty() && sFrameEventoItemAcaoYmr::letraDeslocada(dado.at(0));
    return QStringList{l->cboEvento->currentData().toString(), dado,
                       posicaoOuGuardado(l->cboOperador, deslocado ? 1 : 0), posicaoOuGuardado(l->cboObrigatorio)}
        .join(QLatin1Char(' '));
}

// Instance number of a multi-instance entry ("Description 2"): the number after its last blank.
QString instancia(const QString& texto)
{
    const int branco = texto.lastIndexOf(QLatin1Char(' '));
    const QString n = branco < 0 ? QString() : texto.mid(branco + 1);
    bool ok = false;
    return n.toInt(&ok) > 0 && ok ? n : QString();
}

} // namespace

QString item(const sFrameEventoItemAbstract* l, Lado lado, bool aparar)
{
    if (!l || l->cboEvento->currentIndex() < 0)
        return QString();
    const QString codigo = l->cboEvento->currentData().toString();
    if (codigo.isEmpty() || codigo == QLatin1String("-1"))
        return QString();
    // Untouched since it was loaded: back as it was stored.
    const QString intacto = l->itemIntacto();
    if (!intacto.isEmpty())
        return intacto;
    if (auto* acao = qobject_cast<const sFrameEventoItemAcaoYmr*>(l))
        return itemAcaoYmr(acao);
    if (l->itemGuardado()) {
        // A loaded item that the owner does not offer goes back as it was stored.
        const QComboBox* op = l->cboOperador;
        return codigo + QLatin1Char(' ') + op->currentData().toString() + QLatin1Char(' ')
               + (l->ledValor->isHidden() ? posicaoOuGuardado(op) : l->ledValor->text());
    }

    const char letra = l->letraItem();
    const int cod = codigo.toInt();
    const QComboBox* op = l->cboOperador;
    QString operador = op->currentData().toString();
    QString valor = QString::number(op->currentIndex());
    // An entry that shows a stored operator and value carries both.
    const QVariant guardado = sFrameEventoItemAbstract::valorGuardado(op);

    switch (letra) {
    case '<':
    case '2':
    case 'R':
        if (!guardado.isValid())
            operador = op->currentText();
        break;
    case 'r':
        operador = l->cboOpcao->currentData().toString();
        valor = semBrancos(op->currentText()) + QLatin1Char(',') + op->currentData().toString().section(QLatin1Char(','), 1);
        break;
    case 'p':
        operador = l->cboOpcao->currentData().toString();
        valor = op->currentData().toString().section(QLatin1Char(','), 1) + QLatin1Char(',') + semBrancos(op->currentText());
        break;
    case 'M':
        if (cod == 673 && l->cboLayoutWrp8 && !l->cboLayoutWrp8->isHidden())
            valor = l->cboLayoutWrp8->currentData().toString() + QLatin1Char('&')
                    + l->cboMacroWrp8->currentData().toString() + QLatin1Char('&')
                    + semBrancos(l->cboMacroWrp8->currentText());
        else
            valor = semBrancos(op->currentText());
        break;
    case 'i':
        operador = op->currentData().toString();
        valor = l->cboOpcao->currentData().toString();
        break;
    default:
        break;
    }
    if (cod == 534 || cod == 536) {
        operador = cod == 534 ? QStringLiteral("121") : QStringLiteral("84");
        valor = op->currentData().toString();
    } else if (guardado.isValid()) {
        valor = guardado.toString();
    } else if (!l->ledValor->isHidden()) {
        valor = semBrancos(lado == Lado::Acao || aparar ? l->ledValor->text().trimmed() : l->ledValor->text());
        if (cod == 56 || cod == 57) {
            const QString n = instancia(l->cboEvento->currentText());
            if (!n.isEmpty())
                valor += QLatin1Char('|') + n;
        }
    } else if (cod == 245 && l->classe == QLatin1String("sFrameEventoItemYmr")) {
        valor = QString::number(op->currentIndex() + 1);
    }
    if (cod == 538 && letra == 'i' && lado == Lado::Acao && !guardado.isValid()) {
        valor = QStringLiteral("0,1,") + operador + QStringLiteral(",1,1,") + valor;
        operador = QStringLiteral("i");
    }
    return codigo + QLatin1Char(' ') + operador + QLatin1Char(' ') + valor;
}

QString compor(const QList<sFrameEventoItemAbstract*>& linhas, Lado lado, bool aparar)
{
    QStringList partes;
    for (const sFrameEventoItemAbstract* l : linhas) {
        const QString t = item(l, lado, aparar);
        if (!t.isEmpty())
            partes.append(t);
    }
    return partes.join(QLatin1Char(' '));
}

QStringList itens(const QString& regra, int tokensPorItem, int inicio)
{
    QStringList lista;
    if (tokensPorItem < 1)
        return lista;
    const QStringList t = regra.split(QLatin1Char(' '));
    for (int i = qMax(0, inicio); i + tokensPorItem <= t.size(); i += tokensPorItem)
        lista.append(t.mid(i, tokensPorItem).join(QLatin1Char(' ')));
    return lista;
}

} // namespace textoRegra
