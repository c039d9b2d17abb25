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
    if (i >= 0) {
        cboOperador->setCurrentIndex(i);
    } else if (!operador.isEmpty()) {
        // An operator that the list does not offer is shown as it was stored.
        guardarEscolha(cboOperador, operador, QString(QLatin1Char(letra)), QVariant());
    } else {
        if (familia == Familia::Ymr)
            cboOperador->setCurrentIndex(-1);
        return;
    }
    ledValor->setText(comBrancos(valor));
}

void sFrameEventoItemAbstract::prepararItem(Familia familia, int index, const QString& operador,
                                             const QString& valor, const QString& fuso)
{
    const bool ymr = familia == Familia::Ymr;
    SDEBUG(1, " %s\n", "cboEventoAtivado()");
    esquecerCarregado();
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
    // A stored state selects the position it names when the list offers it under the letter
    // the row writes; any other state keeps an entry of its own that shows it as stored.
    auto selecionarEstado = [&](const QString& dado, int deslocamento) {
        if (!temValor)
            return;
        bool ok = false;
        const int n = valor.toInt(&ok);
        const int p = ok && QString::number(n) == valor ? n - deslocamento : -1;
        const bool mesmaLetra = operador.isEmpty() || operador == dado;
        if (mesmaLetra && p >= 0 && p < cboOperador->count()) {
            cboOperador->setCurrentIndex(p);
            return;
        }
        guardarEscolha(cboOperador, mesmaLetra ? comBrancos(valor) : operador + QLatin1Char(' ') + comBrancos(valor),
                       mesmaLetra ? dado : operador, valor);
        cboOperador->show();
    };
    // A stored choice that the list does not offer is kept as an entry of its own.
    auto selecionarOuGuardar = [this, &valor](int i, const QString& texto, const QString& dado) {
        if (i < 0)
            guardarEscolha(cboOperador, texto, dado, valor);
        else
            cboOperador->setCurrentIndex(i);
    };
    // The inside/outside choice of areas and points: a stored letter of neither is kept.
    auto selecionarLado = [this, &operador](const QString& fora, const QString& dentro) {
        if (operador == dentro)
            cboOpcao->setCurrentIndex(1);
        else if (!operador.isEmpty() && operador != fora)
            guardarEscolha(cboOpcao, operador, operador, QVariant());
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
        selecionarEstado(QStringLiteral("E"), 0);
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
        selecionarEstado(QStringLiteral("O"), ymr && cod == 245 ? 1 : 0);
        break;
    case 'N':
    case 'n':
        estados(QString(QLatin1Char(letra)));
        selecionarEstado(QString(QLatin1Char(letra)), 0);
        break;
    case 'c':
        cboOperador->addItem(traduzir("FORA"), QStringLiteral("c"));
        cboOperador->addItem(traduzir("DENTRO"), QStringLiteral("c"));
        selecionarEstado(QStringLiteral("c"), 0);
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
        if (!operador.isEmpty() && operador != QLatin1String("I"))
            guardarEscolha(cboOperador, operador, operador, QVariant());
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
        selecionarLado(QStringLiteral("r"), QStringLiteral("R"));
        if (temValor) {
            // Name, a comma, the area id; without a comma the value is kept whole.
            const int virgula = valor.lastIndexOf(QLatin1Char(','));
            const QString id = virgula < 0 ? QString() : valor.mid(virgula + 1);
            const int i = virgula < 0 ? -1 : cboOperador->findData(QStringLiteral("r,") + id);
            selecionarOuGuardar(i, comBrancos(virgula < 0 ? valor : valor.left(virgula)), QStringLiteral("r,") + id);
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
        selecionarLado(QStringLiteral("p"), QStringLiteral("P"));
        if (temValor) {
            // The embedded id, a comma, the name; without a comma the value is kept whole.
            const bool virgula = valor.contains(QLatin1Char(','));
            const QString dado = QStringLiteral("p,") + valor.section(QLatin1Char(','), 0, 0);
            selecionarOuGuardar(virgula ? cboOperador->findData(dado) : -1,
                                comBrancos(virgula ? valor.section(QLatin1Char(','), 1) : valor), dado);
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
    // A stored value of a letter the row does not list keeps an entry of its own.
    if (temValor && ledValor->isHidden() && cboOperador->currentIndex() < 0) {
        const QString texto = operador.isEmpty() ? comBrancos(valor) : operador + QLatin1Char(' ') + comBrancos(valor);
        guardarEscolha(cboOperador, texto, operador, valor);
        cboOperador->show();
    }
}

void sFrameEventoItemAbstract::carregarItem(Familia familia, const QString& streve)
{
    const QStringList partes = streve.split(QLatin1Char(' '));
    if (partes.size() < 3) {
        SDEBUG(1, "Evento ou ação mal formada: %s\n", SDEBUG_TXT(streve));
        return;
    }
    // A code beyond 16 bits or no number at all is no item of the catalogue.
    const int cod = codigoDoToken(partes.at(0));
    const QString& operador = partes.at(1);
    const QString& valor = partes.at(2);

    if (cod == 529) {
        cboEvento->setCurrentIndex(0);
        cboEventoAtivado(0, QString(), QString());
        return;
    }
    int i = -1;
    for (int e = 0; e < cboEvento->count(); ++e) {
        if (cod >= 0 && codigoDoToken(cboEvento->itemData(e).toString()) == cod && guardadoEm(e).isEmpty()) {
            i = e;
            break;
        }
    }
    const QStringList item = partes.mid(0, 3);
    auto escolher = [this, &item](int e, const QString& op, const QString& val) {
        cboEvento->setCurrentIndex(e);
        cboEventoAtivado(e, op, val);
        lembrarCarregado(item);
    };
    if (i < 0) {
        // -1 is the owners' "no item".
        if (partes.at(0) != QLatin1String("-1"))
            escolher(adicionarItemGuardado(partes.at(0), operador, valor), operador, valor);
        return;
    }

    if (cod == 538) {
        // The camera and send data, or the rule text's form "i 0,1,<camera>,1,1,<send>".
        QString camera = operador;
        QString envio = valor;
        const QStringList campos = valor.split(QLatin1Char(','));
        const bool formaDaRegra = operador == QLatin1String("i");
        if (formaDaRegra && campos.size() == 6) {
            camera = campos.at(2);
            envio = campos.at(5);
        }
        escolher(i, QString(), QString());
        if (formaDaRegra && campos.size() != 6) {
            guardarEscolha(cboOperador, operador + QLatin1Char(' ') + valor, operador, valor);
        } else {
            for (QComboBox* c : {cboOperador, cboOpcao}) {
                const QString dado = c == cboOperador ? camera : envio;
                const int e = c->findData(dado);
                if (e < 0)
                    guardarEscolha(c, dado, dado, QVariant());
                else
                    c->setCurrentIndex(e);
            }
        }
        lembrarCarregado(item);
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
        cboEvento->setCurrentIndex(alvo);
        cboEventoAtivado(alvo, operador, numero);
        if (!cboAuxiliar->isHidden())
            cboAuxiliar->setCurrentIndex(qBound(0, n - 1, cboAuxiliar->count() - 1));
        // The stored operator, offered or kept as stored, with its value.
        const int o = cboOperador->findText(operador, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (o >= 0) {
            cboOperador->setCurrentIndex(o);
            if (!ledValor->isHidden())
                ledValor->setText(numero);
        }
        lembrarCarregado(item);
        return;
    }
    escolher(i, operador, valor);
}
