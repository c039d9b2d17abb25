// Command slots of the monitor table: position intervals, stop time, speed limits and their
// analysis times, and the satellite position interval, each asked in a small dialog.
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>

#include "commands/botoesdialogo.h"
#include "commands/smenudefuncoes.h"
#include "state/cliconf.h"
#include "monitor/tabelamonitor.h"

namespace {

// Command rights of these slots.
constexpr int COM_INTERVALO_POSICOES = 6;
constexpr int COM_TEMPO_PARADO = 8;
constexpr int COM_VEL_MAX = 9;
constexpr int COM_SATELITAL = 13;
constexpr int COM_VEL_MIN_YMR = 17;
constexpr int COM_TEMPO_VEL_MAX_YMR = 18;
constexpr int COM_TEMPO_VEL_MIN_YMR = 19;

// Speed sent by "Desativar" of the Ymr limits.
constexpr uint8_t VELOCIDADE_DESATIVADA = 255;

enum class Arranjo { Linha, Grade, Coluna, Satelite };

struct Campos
{
    QString titulo;
    Arranjo arranjo = Arranjo::Linha;
    QString legenda;
    int minimo = 0;
    int maximo = 0;
    int inicio = 0;
    QString dica;
    bool desativar = false;
    bool tipos = false;
};

// One parameter dialog, a child of the table, deleted when the command ends.
class DialogoParametro
{
public:
    DialogoParametro(QWidget* pai, const Campos& c) : janela(new QDialog(pai))
    {
        janela->setObjectName(QStringLiteral("dlgParametroComando"));
        janela->setWindowTitle(c.titulo);
        auto* legenda = new QLabel(c.legenda, janela);
        legenda->setObjectName(QStringLiteral("lblParametro"));
        valor = new QSpinBox(janela);
        valor->setObjectName(QStringLiteral("spnParametro"));
        valor->setRange(c.minimo, c.maximo);
        valor->setValue(c.inicio);
        valor->setToolTip(c.dica);
        const BotoesDialogo botoes = criarOkCancelar(janela);
        QPushButton* ok = botoes.ok;
        QPushButton* cancelar = botoes.cancelar;
        if (c.desativar) {
            desativar = new QCheckBox(tabelaMonitor::tr("Desativar"), janela);
            desativar->setObjectName(QStringLiteral("chkDesativar"));
        }
        if (c.tipos) {
            tipos = new QComboBox(janela);
            tipos->setObjectName(QStringLiteral("cboTipo"));
            tipos->addItems({tabelaMonitor::tr("Rodoviária"), tabelaMonitor::tr("Rodoviária na chuva"),
                             tabelaMonitor::tr("Urbana"), tabelaMonitor::tr("Urbana na chuva")});
        }

        switch (c.arranjo) {
        case Arranjo::Linha: {
            auto* linha = new QHBoxLayout(janela);
            linha->addWidget(legenda);
            linha->addWidget(valor);
            linha->addWidget(ok);
            linha->addWidget(cancelar);
            break;
        }
        case Arranjo::Grade: {
            auto* grade = new QGridLayout(janela);
            grade->addWidget(legenda, 0, 0);
            grade->addWidget(valor, 0, 1);
            if (desativar)
                grade->addWidget(desativar, 1, 1);
            grade->addWidget(ok, 2, 0);
            grade->addWidget(cancelar, 2, 1);
            break;
        }
        case Arranjo::Coluna:
        case Arranjo::Satelite: {
            auto* coluna = new QVBoxLayout(janela);
            auto* topo = new QHBoxLayout;
            topo->addWidget(legenda);
            topo->addWidget(valor);
            if (tipos)
                topo->addWidget(tipos);
            if (c.arranjo == Arranjo::Coluna)
                topo->addStretch();
            coluna->addLayout(topo);
            if (desativar)
                coluna->addWidget(desativar);
            auto* botoes = new QHBoxLayout;
            botoes->addStretch();
            botoes->addWidget(ok);
            botoes->addWidget(cancelar);
            botoes->addStretch();
            coluna->addLayout(botoes);
            break;
        }
        }

        if (desativar) {
            QSpinBox* numero = valor;
            QObject::connect(desativar, &QCheckBox::toggled, numero,
                             [numero](bool marcado) { numero->setEnabled(!marcado); });
        }
    }
    ~DialogoParametro() { delete janela.data(); }
    DialogoParametro(const DialogoParametro&) = delete;
    DialogoParametro& operator=(const DialogoParametro&) = delete;

    // The type list follows "Desativar" as the number does.
    void tiposSeguemDesativar()
    {
        if (desativar && tipos)
            QObject::connect(desativar, &QCheckBox::toggled, tipos,
                             [lista = tipos](bool marcado) { lista->setEnabled(!marcado); });
    }
    // Only the step buttons, the arrow keys and the wheel change the number.
    void somenteSetas()
    {
        if (auto* texto = valor->findChild<QLineEdit*>())
            texto->setReadOnly(true);
    }
    // Runs the dialog modally; true when it was accepted.
    bool aceito() { return janela->exec() == QDialog::Accepted && janela; }
    bool desativado() const { return desativar && desativar->isChecked(); }
    int numero() const { return valor->value(); }

    QPointer<QDialog> janela;
    QSpinBox* valor = nullptr;
    QCheckBox* desativar = nullptr;
    QComboBox* tipos = nullptr;
};

struct FaixaIntervalo
{
    int minimo;
    int maximo;
    int inicio;
    const char* dica;
};

// Range of a position interval by the vehicle's equipment model.
FaixaIntervalo faixaIntervalo(int situacao, uint8_t modelo)
{
    static const char* const LONGO = QT_TRANSLATE_NOOP("tabelaMonitor", "Tempo em segundos de 10 a 3600");
    static const char* const CURTO = QT_TRANSLATE_NOOP("tabelaMonitor", "Tempo em segundos de 0 a 255");
    if (sMenuDeFuncoes::isVorMdt(modelo) && situacao == 0)
        return {30, 3600, 120, LONGO};
    if (sMenuDeFuncoes::isKx71(modelo) || sMenuDeFuncoes::isVorMdt(modelo))
        return {10, 3600, situacao == 1 ? 600 : 120, LONGO};
    return {0, 255, 120, CURTO};
}

Campos campoVelocidade(const QString& titulo, Arranjo arranjo, int maximo)
{
    Campos c;
    c.titulo = titulo;
    c.arranjo = arranjo;
    c.legenda = tabelaMonitor::tr("Velocidade (km/h)");
    c.minimo = 1;
    c.maximo = maximo;
    c.inicio = 10;
    c.dica = tabelaMonitor::tr("Velocidade em km/h 1 a 256");
    c.desativar = true;
    return c;
}

Campos campoTempoAnalise(const QString& titulo)
{
    Campos c;
    c.titulo = titulo;
    c.arranjo = Arranjo::Coluna;
    c.legenda = tabelaMonitor::tr("Tempo (s)");
    c.minimo = 0;
    c.maximo = 65535;
    c.inicio = 0;
    return c;
}

} // namespace

void tabelaMonitor::comandoIntervaloPosicoes(int situacao)
{
    const uint32_t veioid = veiculoComPermissao(COM_INTERVALO_POSICOES);
    if (veioid == 0)
        return;
    static const char* const TITULOS[] = {
        QT_TR_NOOP("Tempo de envio de posições"),
        QT_TR_NOOP("Tempo de envio de posições ign desligada"),
        QT_TR_NOOP("Tempo de envio de posições em pânico"),
    };
    const FaixaIntervalo faixa = faixaIntervalo(situacao, conf->getVeiculo(veioid).getVeiEquipModelo());
    Campos c;
    c.titulo = tr(TITULOS[situacao]);
    c.legenda = tr("Tempo (s)");
    c.minimo = faixa.minimo;
    c.maximo = faixa.maximo;
    c.inicio = faixa.inicio;
    c.dica = tr(faixa.dica);
    DialogoParametro d(this, c);
    if (!d.aceito())
        return;
    const uint16_t tempo = uint16_t(d.numero());
    if (situacao == 0)
        emit tempoEnvioPosicoes(this, veioid, tempo);
    else if (situacao == 1)
        emit tempoEnvioPosicoesIgnDesligada(this, veioid, tempo);
    else
        emit tempoEnvioPosicoesPanico(this, veioid, tempo);
}

void tabelaMonitor::cmdTempoEnvioPosicoes() { comandoIntervaloPosicoes(0); }
void tabelaMonitor::cmdTempoEnvioPosicoesIgnDesligada() { comandoIntervaloPosicoes(1); }
void tabelaMonitor::cmdTempoEnvioPosicoesPanico() { comandoIntervaloPosicoes(2); }

void tabelaMonitor::cmdTempoParado()
{
    if (veiculoComPermissao(COM_TEMPO_PARADO) == 0)
        return;
    Campos c;
    c.titulo = tr("Tempo parado");
    c.arranjo = Arranjo::Grade;
    c.legenda = tr("Tempo (s)");
    c.minimo = 1;
    c.maximo = 65535;
    c.inicio = 10;
    c.dica = tr("Tempo em segundos de 1 a 65.535");
    c.desativar = true;
    DialogoParametro d(this, c);
    if (!d.aceito())
        return;
    const uint32_t veioid = veiculoDoComando();
    if (veioid == 0)
        return;
    if (d.desativado())
        emit tempoParadoDel(this, veioid);
    else
        emit tempoParado(this, veioid, uint16_t(d.numero()));
}

void tabelaMonitor::cmdVelMax()
{
    if (veiculoComPermissao(COM_VEL_MAX) == 0)
        return;
    // The speed leaves in one byte: 255 is the largest that reaches the equipment as typed.
    DialogoParametro d(this, campoVelocidade(tr("Velocidade máxima"), Arranjo::Grade, 255));
    if (!d.aceito())
        return;
    const uint32_t veioid = veiculoDoComando();
    if (veioid == 0)
        return;
    if (d.desativado())
        emit velMaxDel(this, veioid);
    else
        emit velMax(this, veioid, uint8_t(d.numero()));
}

void tabelaMonitor::cmdVelMaxYmr()
{
    const uint32_t veioid = veiculoComPermissao(COM_VEL_MAX);
    if (veioid == 0)
        return;
    Campos c = campoVelocidade(tr("Velocidade máxima"), Arranjo::Coluna, 254);
    c.tipos = true;
    DialogoParametro d(this, c);
    // The VorMDT equipment knows the road type only.
    if (sMenuDeFuncoes::isVorMdt(conf->getVeiculo(veioid).getVeiEquipModelo())) {
        d.tipos->setCurrentIndex(0);
        d.tipos->setEnabled(false);
    } else {
        d.tiposSeguemDesativar();
    }
    if (!d.aceito())
        return;
    const uint8_t velocidade = d.desativado() ? VELOCIDADE_DESATIVADA : uint8_t(d.numero());
    emit setVelocidadeMaximaYmr(this, veioid, velocidade, uint8_t(d.tipos->currentIndex()));
}

void tabelaMonitor::cmdTempoVelMaxYmr()
{
    if (veiculoComPermissao(COM_TEMPO_VEL_MAX_YMR) == 0)
        return;
    DialogoParametro d(this, campoTempoAnalise(tr("Tempo de análise de velocidade máxima")));
    if (!d.aceito())
        return;
    if (const uint32_t veioid = veiculoDoComando())
        emit setTempoVelocidadeMaximaYmr(this, veioid, uint32_t(d.numero()));
}

void tabelaMonitor::cmdVelMinYmr()
{
    if (veiculoComPermissao(COM_VEL_MIN_YMR) == 0)
        return;
    DialogoParametro d(this, campoVelocidade(tr("Velocidade mí\u00adnima"), Arranjo::Coluna, 254));
    if (!d.aceito())
        return;
    const uint32_t veioid = veiculoDoComando();
    if (veioid == 0)
        return;
    const uint8_t velocidade = d.desativado() ? VELOCIDADE_DESATIVADA : uint8_t(d.numero());
    emit setVelocidadeMinimaYmr(this, veioid, velocidade, 0);
}

void tabelaMonitor::cmdTempoVelMinYmr()
{
    if (veiculoComPermissao(COM_TEMPO_VEL_MIN_YMR) == 0)
        return;
    DialogoParametro d(this, campoTempoAnalise(tr("Tempo de análise de velocidade mí\u00adnima")));
    if (!d.aceito())
        return;
    if (const uint32_t veioid = veiculoDoComando())
        emit setTempoVelocidadeMinimaYmr(this, veioid, uint32_t(d.numero()));
}

void tabelaMonitor::cmdTempoReportSatelital()
{
    if (veiculoComPermissao(COM_SATELITAL) == 0)
        return;
    const int minimo = 5;
    const int maximo = 60;
    Campos c;
    c.titulo = tr("Intervalo de Posições Satelital");
    c.arranjo = Arranjo::Satelite;
    c.legenda = tr("Minutos");
    c.minimo = minimo;
    c.maximo = maximo;
    c.inicio = 30;
    c.dica = tr("Tempo de ") + QString::number(minimo) + tr(" a ") + QString::number(maximo)
             + QStringLiteral(" min");
    DialogoParametro d(this, c);
    d.somenteSetas();
    if (!d.aceito())
        return;
    if (const uint32_t veioid = veiculoDoComando())
        emit setTempoReportSatelital(this, veioid, uint32_t(d.numero()) * 60);
}
