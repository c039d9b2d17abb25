#include "widgets/sframeeventoitemacaoymr.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "state/cliconf.h"
#include "core/dadosatuador.h"
#include "core/sdebug.h"

sFrameEventoItemAcaoYmr::sFrameEventoItemAcaoYmr(QWidget* parent, cliConf* conf, int tipo, uint8_t reservado)
    : sFrameEventoItemAbstract(parent, conf, tipo, reservado)
{
    classe = QStringLiteral("sFrameEventoItemAcaoYmr");
    SDEBUG(1, " %s\n", "> Criando objeto");
    cboObrigatorio = new QComboBox(this);
    cboObrigatorio->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    cboObrigatorio->addItem(tr("Não obrigatório"));
    cboObrigatorio->addItem(tr("Obrigatório"));
    cboObrigatorio->setCurrentIndex(1);
    montar(false, false, cboObrigatorio);
    if (tipo != 7) {
        ledValor->hide();
        cboAuxiliar->hide();
    }
}

sFrameEventoItemAcaoYmr::~sFrameEventoItemAcaoYmr() = default;

bool sFrameEventoItemAcaoYmr::letraDeslocada(QChar letra)
{
    return letra == QLatin1Char('G') || letra == QLatin1Char('H') || letra == QLatin1Char('J')
           || letra == QLatin1Char('R');
}

void sFrameEventoItemAcaoYmr::cboEventoAtivado(int index, const QString& operador, const QString& valor)
{
    Q_UNUSED(operador)
    SDEBUG(1, " %s\n", "cboEventoAtivado()");
    esquecerCarregado();
    lblEvento->setText(cboEvento->currentText());
    cboOperador->clear();
    cboOpcao->clear();
    cboOpcao->hide();
    ledValor->clear();
    ledValor->hide();
    cboAuxiliar->clear();
    cboAuxiliar->hide();
    cboObrigatorio->hide();

    const QStringList guardado = guardadoEm(index);
    if (!guardado.isEmpty()) {
        // A loaded item that the owner does not offer: its stored state as a position.
        letra = 0;
        codigo = 0;
        if (tipo == 2 || tipo == 4 || tipo == 6)
            cboObrigatorio->show();
        const QString& dado = guardado.at(0);
        const int valorGuardado = posicaoGuardada(guardado.at(1));
        const int deslocamento = valorGuardado > 0 && !dado.isEmpty() && letraDeslocada(dado.at(0)) ? 1 : 0;
        if (valorGuardado < 0)
            guardarEscolha(cboOperador, guardado.at(1), dado, guardado.at(1));
        else
            listarPosicoes(dado, valorGuardado - deslocamento, deslocamento);
        return;
    }

    const QString datum = cboEvento->itemData(index).toString();
    dadosAtuador reg = conf->getAtuador(datum.toUShort());
    QString desligado, ligado, terceiro;
    if (tipo == 0 || tipo == 2 || tipo == 4 || tipo == 6) {
        desligado = tr("Desativar");
        ligado = tr("Ativar");
        terceiro = tr("Inverter estado");
        if (tipo != 0)
            cboObrigatorio->show();
    } else if (tipo >= 1 && tipo <= 8) {
        if (reg.atutipo == 'E' || datum.toInt() == 0) {
            reg = dadosAtuador(0, tr("Todos os Sensores"), 'E', 3);
            desligado = tr("Desinibir");
            ligado = tr("Inibir");
        } else {
            desligado = tr("Desligado");
            ligado = tr("Ligado");
        }
    }
    letra = static_cast<char>(reg.atutipo);
    codigo = reg.atuoid;
    const QString dado = QString(QLatin1Char(letra));
    auto opcoes = [&](const QStringList& textos) {
        for (const QString& t : textos)
            cboOperador->addItem(t, dado);
    };
    switch (letra) {
    case 'E':
    case 'S':
    case 'O':
        opcoes({desligado, ligado});
        // No owner offers an E or O item to an action kind, whose third word is blank.
        if (!terceiro.trimmed().isEmpty())
            cboOperador->addItem(terceiro, dado);
        if (letra == 'O' && !valor.isEmpty())
            cboOperador->setCurrentIndex(valor.toInt());
        break;
    case 'R':
        opcoes({tr("Abaixo da temp. mí\u00adnima"), tr("Entre o mí\u00adnimo e o máximo"), tr("Acima da temp. máxima")});
        break;
    case 'G':
        opcoes({tr("Válido"), tr("Inválido"), tr("Violação")});
        break;
    case 'J':
        opcoes({tr("Conectado"), tr("Desconectou")});
        break;
    case 'H':
        opcoes({tr("Modo satelital"), tr("Falha de comunicação")});
        break;
    default:
        break;
    }
}

void sFrameEventoItemAcaoYmr::carregar(QString streve)
{
    const QStringList partes = streve.split(QLatin1Char(' '));
    if (partes.size() % 4 != 0) {
        SDEBUG(1, "Evento ou ação mal formada: %s\n", SDEBUG_TXT(streve));
        return;
    }
    // A code beyond 16 bits or no number at all is no item of the catalogue.
    const int cod = codigoDoToken(partes.at(0));
    const QString& letraTexto = partes.at(1);
    const QString& valorTexto = partes.at(2);
    // A mandatory flag other than 0 or 1 is shown and kept as stored.
    auto escolherObrigatorio = [this](const QString& obrigatorio) {
        if (obrigatorio == QLatin1String("0") || obrigatorio == QLatin1String("1")) {
            cboObrigatorio->setCurrentIndex(obrigatorio.toInt());
        } else {
            guardarEscolha(cboObrigatorio, obrigatorio, QVariant(), obrigatorio);
            cboObrigatorio->show();
        }
    };
    for (int i = 0; i < cboEvento->count(); ++i) {
        if (cod < 0 || codigoDoToken(cboEvento->itemData(i).toString()) != cod || !guardadoEm(i).isEmpty())
            continue;
        cboEvento->setCurrentIndex(i);
        cboEventoAtivado(i, letraTexto, valorTexto);
        // The stored state selects its position when the item offers it under the same letter;
        // any other is shown and kept as stored.
        const QString dado = letra ? QString(QLatin1Char(letra)) : QString();
        bool ok = false;
        int valor = valorTexto.toInt(&ok);
        ok = ok && QString::number(valor) == valorTexto;
        if (valor > 0 && !letraTexto.isEmpty() && letraDeslocada(letraTexto.at(0)))
            --valor;
        if (ok && letraTexto == dado && valor >= 0 && valor < cboOperador->count())
            cboOperador->setCurrentIndex(valor);
        else
            guardarEscolha(cboOperador,
                           letraTexto == dado ? valorTexto : letraTexto + QLatin1Char(' ') + valorTexto,
                           letraTexto, valorTexto);
        escolherObrigatorio(partes.at(3));
        lembrarCarregado(partes.mid(0, 4));
        return;
    }
    // -1 is the owner's "no item".
    if (partes.at(0) == QLatin1String("-1"))
        return;
    const int i = adicionarItemGuardado(partes.at(0), letraTexto, valorTexto);
    cboEvento->setCurrentIndex(i);
    cboEventoAtivado(i, letraTexto, valorTexto);
    escolherObrigatorio(partes.at(3));
    lembrarCarregado(partes.mid(0, 4));
}
