// Item preparation and loading shared by the generic row and the Qb900 alert row.

#include <QComboBox>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QTimeZone>

#include "state/cliconf.h"
#include "core/dadosatuador.h"
#include "core/sdebug.h"
#include "widgets/sframeeventoitemabstract.h"

namespace {

QString comBrancos(const QString& s)
{
    return QString(s).replace(QLatin1Char('^'), QLatin1Char(' '));
}

QValidator* padrao(const char* expressao, QObject* dono)
{
    return new QRegularExpressionValidator(QRegularExpression(QString::fromUtf8(expressao)), dono);
}

const char* const PADRAO_HORA = "(([0-1]?[0-9])|(2[0-3])):[0-5][0-9]";
const char* const PADRAO_TEXTO = "(([a-z]|[A-Z]|[0-9]|[!?\\*\\.\\(\\)\\-_\\s])*)";

} // namespace

void sFrameEventoItemAbstract::prepararComparacao(Familia familia, const QString& operador, const QString& valor)
{
    if (operador.isEmpty() && valor.isEmpty())
        return;
    const int i = cboOperador->findText(operador, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (i < 0) {
        if (familia == Familia::Ymr && !operador.isEmpty())
            cboOperador->setCurrentIndex(-1);
        return;
    }
    cboOperador->setCurrentIndex(i);
    ledValor->setText(comBrancos(valor));
}

void sFrameEventoItemAbstract::prepararItem(Familia familia, int index, const QString& operador,
                                             const QString& valor, const QString& fuso)
{
    const bool ymr = familia == Familia::Ymr;
    SDEBUG(1, " %s\n", "cboEventoAtivado()");
    lblEvento->setText(cboEvento->currentText());
    cboOperador->clear();
    cboOpcao->clear();
    cboOpcao->hide();
    ledValor->clear();
    ledValor->hide();
    ledValor->setReadOnly(false);
    trocarValidador(nullptr);
    cboAuxiliar->clear();
    cboAuxiliar->hide();
    cboOperador->show();
    lblFusoHorario->hide();
    const QTimeZone tz(fuso.toUtf8());
    lblFusoHorario->setText(QStringLiteral("(") + conf->getOffsetTimezone(tz) + QStringLiteral(") ")
                            + conf->getNomeTimezone(tz));
    if (cboLayoutWrp8) {
        cboLayoutWrp8->hide();
        cboMacroWrp8->hide();
    }
    if (prepararItemGuardado(index)) {
        if (ymr)
            btnAdd->setVisible(tipo != 7);
        return;
    }

    const QString datum = cboEvento->itemData(index).toString();
    dadosAtuador reg = conf->getAtuador(datum.toUShort());
    if (ymr)
        btnAdd->setVisible(reg.atuoid != 510 && tipo != 7);

    QString desligado, ligado;
    if (tipoCondicao(tipo)) {
        desligado = traduzir("DESATIVADO");
        ligado = traduzir("ATIVADO");
    } else if (tipo >= 0 && tipo <= 8) {
        if (reg.atutipo == 'E' || datum.toInt() == 0) {
            reg = dadosAtuador(0, traduzir("Todos os Sensores"), 'E', 3);
            desligado = traduzir("DESINIBIR");
            ligado = traduzir("INIBIR");
        } else {
            desligado = traduzir("DESATIVAR");
            ligado = traduzir("ATIVAR");
        }
    }
    letra = static_cast<char>(reg.atutipo);
    codigo = reg.atuoid;
    const uint16_t cod = reg.atuoid;
    const bool temValor = !valor.isEmpty();
    auto estados = [&](const QString& dado) {
        cboOperador->addItem(desligado, dado);
        cboOperador->addItem(ligado, dado);
    };
    auto selecionarIndice = [&](int deslocamento) {
        if (temValor)
            cboOperador->setCurrentIndex(valor.toInt() - deslocamento);
    };
    // A stored choice that the list does not offer is kept as an entry of its own.
    auto selecionarOuGuardar = [this](int i, const QString& texto, const QString& dado) {
        if (i < 0) {
            cboOperador->addItem(texto, dado);
            i = cboOperador->count() - 1;
        }
        cboOperador->setCurrentIndex(i);
    };

    switch (letra) {
    case 'F':
        if (!ymr)
            break;
        cboOperador->addItem(QString(), QStringLiteral("F"));
        break;
    case 'E':
    case 'L':
        estados(QStringLiteral("E"));
        selecionarIndice(0);
        break;
    case 'O':
    case 'S':
        if (ymr && cod == 245) {
            cboOperador->addItem(ligado, QStringLiteral("O"));
        } else {
            estados(QStringLiteral("O"));
        }
        if (cod == 652 || cod == 653) {
            cboOperador->hide();
            cboOperador->setCurrentIndex(1);
        }
        selecionarIndice(ymr && cod == 245 ? 1 : 0);
        break;
    case 'N':
    case 'n':
        estados(QString(QLatin1Char(letra)));
        selecionarIndice(0);
        break;
    case 'c':
        cboOperador->addItem(traduzir("FORA"), QStringLiteral("c"));
        cboOperador->addItem(traduzir("DENTRO"), QStringLiteral("c"));
        selecionarIndice(0);
        break;
    case '<':
    case '2':
    case 'R':
        if (letra == '2' && !ymr)
            break;
        cboOperador->addItem(QStringLiteral(">"), QString(QLatin1Char(letra)));
        if (ymr || cod != 510)
            cboOperador->addItem(QStringLiteral("<"), QString(QLatin1Char(letra)));
        ledValor->show();
        if (letra == '2') {
            trocarValidador(padrao(cod == 56 ? "^-?\\d+(\\.\\d{1,2})?$" : "^-?\\d+(\\.\\d)?$", this));
        } else if (letra == '<' && cod == 516) {
            trocarValidador(padrao(PADRAO_HORA, this));
            lblFusoHorario->show();
        } else if (letra == '<' && ymr && cod >= 221 && cod <= 223) {
            trocarValidador(new QIntValidator(-40, 40, this));
        } else {
            trocarValidador(new QIntValidator(this));
        }
        prepararComparacao(familia, operador, valor);
        break;
    case 'A':
    case 'I':
        cboOperador->addItem(QStringLiteral("="), QStringLiteral("I"));
        ledValor->show();
        trocarValidador(cod == 513 || cod == 514 ? padrao(PADRAO_TEXTO, this) : new QIntValidator(this));
        if (temValor)
            ledValor->setText(comBrancos(valor));
        break;
    case 'M': {
        if (!ymr && cod == 673) {
            prepararWrp8(valor);
            break;
        }
        int familiaTeclado = -1;
        if (cod == 537)
            familiaTeclado = 2;
        else if (!ymr && cod == 508)
            familiaTeclado = 0;
        else if (!ymr && cod == 531)
            familiaTeclado = 1;
        if (familiaTeclado >= 0) {
            for (const QString& m : conf->getMensagensTeclado(familiaTeclado))
                cboOperador->addItem(m, QStringLiteral("M"));
        }
        if (temValor) {
            const int i = cboOperador->findText(comBrancos(valor), Qt::MatchExactly | Qt::MatchCaseSensitive);
            selecionarOuGuardar(i, comBrancos(valor), QStringLiteral("M"));
        }
        break;
    }
    case 'r': {
        const QList<QStringList> areas = conf->getAreas();
        for (int i = 1; i < areas.size(); ++i) {
            if (areas.at(i).size() >= 2)
                cboOperador->addItem(areas.at(i).at(1), QStringLiteral("r,") + areas.at(i).at(0));
        }
        cboOpcao->addItem(traduzir("FORA"), QStringLiteral("r"));
        cboOpcao->addItem(traduzir("DENTRO"), QStringLiteral("R"));
        cboOpcao->show();
        if (operador == QLatin1String("R"))
            cboOpcao->setCurrentIndex(1);
        if (temValor) {
            const int virgula = valor.lastIndexOf(QLatin1Char(','));
            const int i = cboOperador->findData(QStringLiteral("r") + valor.mid(virgula < 0 ? 0 : virgula));
            if (i >= 0 || virgula >= 0)
                selecionarOuGuardar(i, comBrancos(valor.left(virgula)), QStringLiteral("r,") + valor.mid(virgula + 1));
        }
        break;
    }
    case 'p': {
        SDEBUG(1, " %s\n", "popula combo com pontos embarcados");
        if (ymr) {
            for (const QStringList& p : conf->getPontosReferenciaEmbarcadosYmr()) {
                if (p.size() >= 2)
                    cboOperador->addItem(p.at(1), QStringLiteral("p,") + p.at(0));
            }
        } else {
            // Header row first; columns: id, embedded id, name, ..., already embarked (last).
            const QList<QStringList> pontos = conf->getPontosReferenciaEmb();
            for (int i = 1; i < pontos.size(); ++i) {
                const QStringList& p = pontos.at(i);
                if (p.size() >= 12 && p.at(11) != QLatin1String("0") && !p.at(11).isEmpty())
                    cboOperador->addItem(p.at(2), QStringLiteral("p,") + p.at(1));
            }
        }
        cboOpcao->addItem(traduzir("FORA"), QStringLiteral("p"));
        cboOpcao->addItem(traduzir("DENTRO"), QStringLiteral("P"));
        cboOpcao->show();
        if (operador == QLatin1String("P"))
            cboOpcao->setCurrentIndex(1);
        if (temValor) {
            const QString dado = QStringLiteral("p,") + valor.section(QLatin1Char(','), 0, 0);
            selecionarOuGuardar(cboOperador->findData(dado), comBrancos(valor.section(QLatin1Char(','), 1)), dado);
        }
        break;
    }
    case 'y':
    case 'T': {
        if (letra == 'T')
            cboOperador->addItem(traduzir("Desembarcar"), QStringLiteral("0"));
        const QList<QStringList> linhas = letra == 'y' ? conf->getGrupoComando()
                                          : ymr        ? conf->getLayoutAcaoEmbarcadaQb900()
                                                       : conf->getAcaoEmbarcada();
        for (const QStringList& l : linhas) {
            if (l.size() >= 2)
                cboOperador->addItem(l.at(1), l.at(0));
        }
        if (temValor)
            selecionarOuGuardar(cboOperador->findData(valor), desconhecido(valor), valor);
        break;
    }
    case 'i':
        cboOperador->addItem(tr("Todas as câmeras"), QStringLiteral("5"));
        for (int c = 1; c <= 4; ++c)
            cboOperador->addItem(tr("Câmera %1").arg(c), QString::number(c));
        cboOpcao->addItem(tr("Enviar imediatamente"), QStringLiteral("1"));
        cboOpcao->addItem(tr("Não enviar imediatamente"), QStringLiteral("0"));
        cboOpcao->show();
        break;
    default:
        break;
    }
}

void sFrameEventoItemAbstract::carregarItem(Familia familia, const QString& streve)
{
    const QStringList partes = streve.split(QLatin1Char(' '));
    if (partes.size() < 3) {
        SDEBUG(1, "Evento ou ação mal formada: %s\n", SDEBUG_TXT(streve));
        return;
    }
    bool ok = false;
    const int lido = partes.at(0).toInt(&ok);
    const uint16_t cod = ok ? static_cast<uint16_t>(lido) : 0;
    const QString& operador = partes.at(1);
    const QString& valor = partes.at(2);

    if (cod == 529) {
        cboEvento->setCurrentIndex(0);
        cboEventoAtivado(0, QString(), QString());
        return;
    }
    int i = -1;
    for (int e = 0; e < cboEvento->count(); ++e) {
        bool dadoOk = false;
        const int dado = cboEvento->itemData(e).toString().toInt(&dadoOk);
        if (dadoOk && dado >= 0 && static_cast<uint16_t>(dado) == cod && dado <= 0xFFFF && guardadoEm(e).isEmpty()) {
            i = e;
            break;
        }
    }
    auto escolher = [this](int e, const QString& op, const QString& val) {
        cboEvento->setCurrentIndex(e);
        cboEventoAtivado(e, op, val);
    };
    if (i < 0) {
        // -1 is the owners' "no item".
        if (partes.at(0) != QLatin1String("-1"))
            escolher(adicionarItemGuardado(partes.at(0), operador, valor), operador, valor);
        return;
    }

    if (cod == 538) {
        const QString op = operador == QLatin1String("5") ? QStringLiteral("0") : operador;
        const QString val = valor == QLatin1String("0") ? QStringLiteral("1") : QStringLiteral("0");
        cboEvento->setCurrentIndex(i);
        cboEventoAtivado(i, op, val);
        cboOperador->setCurrentIndex(op.toInt());
        if (cboOperador->currentIndex() < 0) {
            cboOperador->addItem(op, op);
            cboOperador->setCurrentIndex(cboOperador->count() - 1);
        }
        cboOpcao->setCurrentIndex(val.toInt());
        return;
    }
    if (familia == Familia::Ymr && (cod == 56 || cod == 57)) {
        const QStringList v = valor.split(QLatin1Char('|'));
        const QString numero = v.value(0);
        const int n = v.value(1).toInt();
        if (n < 1) {
            escolher(adicionarItemGuardado(partes.at(0), operador, valor), operador, valor);
            return;
        }
        // The instance entries follow the first one; another instance gets an entry of its own.
        int alvo = i + n - 1;
        if (alvo >= cboEvento->count() || cboEvento->itemData(alvo).toString().toInt() != cod)
            alvo = instancia(i, n);
        escolher(alvo, operador, numero);
        if (!cboAuxiliar->isHidden())
            cboAuxiliar->setCurrentIndex(qBound(0, n - 1, cboAuxiliar->count() - 1));
        // An unknown operator leaves the comparison empty.
        const int o = cboOperador->findText(operador, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (o >= 0) {
            cboOperador->setCurrentIndex(o);
            if (!ledValor->isHidden())
                ledValor->setText(numero);
        }
        return;
    }
    escolher(i, operador, valor);
}
