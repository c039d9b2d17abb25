// The position interval, stop time, speed and satellite interval commands of the monitor
// table: each dialog's texts, layout, range and start value by equipment model; what the
// operator's input sends; refusals without the command right; cancel sends nothing; the
// vehicle read when the command starts or when the dialog is accepted; the recorded frames.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QtTest>

#include <memory>
#include <vector>

#include "../e2e/admin_ligacao.h"
#include "../e2e/sessaocomandos.h"
#include "../monitor/tst_tabelamonitor_apoio.h"
#include "commands/smenudefuncoes.h"
#include "frota.h"
#include "modalboxes.h"
#include "tempsettings.h"

static TempSettings configuracoes;

namespace {

const uint32_t VEICULO = 31;
const uint32_t OUTRO = 32;

constexpr quint64 bit(int n) { return quint64(1) << n; }

dadosVeiculo veiculoModelo(uint32_t id, const QString& placa, uint8_t modelo)
{
    return dadosVeiculo(id, 12, placa, QStringLiteral("Modelo X"), QStringLiteral("Branco"), QString(), 0, 0, 0, 0,
                        0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, QString(), QString(),
                        QString(), QString(), QString(), QString(), QString(), modelo, 0, 0, 0, 0,
                        QStringLiteral("2024-01-01 00:00:00"), 0, 0);
}

// Every request signal of these commands, spied on; each emission reads "name(veioid,values)".
class Pedidos
{
public:
    explicit Pedidos(tabelaMonitor* t) : tabela(t)
    {
        espiar("tempoEnvioPosicoes", &tabelaMonitor::tempoEnvioPosicoes);
        espiar("tempoEnvioPosicoesIgnDesligada", &tabelaMonitor::tempoEnvioPosicoesIgnDesligada);
        espiar("tempoEnvioPosicoesPanico", &tabelaMonitor::tempoEnvioPosicoesPanico);
        espiar("tempoParado", &tabelaMonitor::tempoParado);
        espiar("tempoParadoDel", &tabelaMonitor::tempoParadoDel);
        espiar("velMax", &tabelaMonitor::velMax);
        espiar("velMaxDel", &tabelaMonitor::velMaxDel);
        espiar("setVelocidadeMaximaYmr", &tabelaMonitor::setVelocidadeMaximaYmr);
        espiar("setTempoVelocidadeMaximaYmr", &tabelaMonitor::setTempoVelocidadeMaximaYmr);
        espiar("setVelocidadeMinimaYmr", &tabelaMonitor::setVelocidadeMinimaYmr);
        espiar("setTempoVelocidadeMinimaYmr", &tabelaMonitor::setTempoVelocidadeMinimaYmr);
        espiar("setTempoReportSatelital", &tabelaMonitor::setTempoReportSatelital);
    }

    QStringList emitidos() const
    {
        QStringList r;
        for (const auto& e : espioes) {
            for (const QList<QVariant>& args : *e.second) {
                QStringList valores;
                for (int i = 1; i < args.size(); ++i)
                    valores << QString::number(args.at(i).toLongLong());
                QString linha = QString::fromLatin1(e.first) + QLatin1Char('(') + valores.join(QLatin1Char(','))
                                + QLatin1Char(')');
                if (args.value(0).value<QObject*>() != tabela)
                    linha += QStringLiteral(" (outro solicitante)");
                r << linha;
            }
        }
        return r;
    }

private:
    template <typename Sinal>
    void espiar(const char* nome, Sinal sinal)
    {
        espioes.emplace_back(QByteArray(nome), std::make_unique<QSignalSpy>(tabela, sinal));
    }

    tabelaMonitor* tabela;
    std::vector<std::pair<QByteArray, std::unique_ptr<QSignalSpy>>> espioes;
};

// The dialog's layout by object names: "H[...]" a row, "V[...]" a stack, "G[r,c:name ...]" a grid,
// "~" a stretch.
QString descreverLayout(QLayout* layout)
{
    QStringList itens;
    auto* grade = qobject_cast<QGridLayout*>(layout);
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        QString n;
        if (item->widget())
            n = item->widget()->objectName();
        else if (item->layout())
            n = descreverLayout(item->layout());
        else
            n = QStringLiteral("~");
        if (grade) {
            int linha, coluna, linhas, colunas;
            grade->getItemPosition(i, &linha, &coluna, &linhas, &colunas);
            n = QStringLiteral("%1,%2:").arg(linha).arg(coluna) + n;
        }
        itens << n;
    }
    const QString tipo = grade ? QStringLiteral("G") : qobject_cast<QHBoxLayout*>(layout) ? QStringLiteral("H")
                                                                                         : QStringLiteral("V");
    return tipo + QLatin1Char('[') + itens.join(QLatin1Char(' ')) + QLatin1Char(']');
}

struct Visto
{
    QString titulo;
    QString legenda;
    int minimo = -1;
    int maximo = -1;
    int inicio = -1;
    QString dica;
    QString layout;
    QStringList botoes;
    QStringList tipos;
};

void observar(QDialog* d, Visto* v)
{
    v->titulo = d->windowTitle();
    if (auto* l = d->findChild<QLabel*>(QStringLiteral("lblParametro")))
        v->legenda = l->text();
    if (auto* s = d->findChild<QSpinBox*>(QStringLiteral("spnParametro"))) {
        v->minimo = s->minimum();
        v->maximo = s->maximum();
        v->inicio = s->value();
        v->dica = s->toolTip();
    }
    if (d->layout())
        v->layout = descreverLayout(d->layout());
    for (const char* nome : {"btnOk", "btnCancelar"})
        if (auto* b = d->findChild<QPushButton*>(QLatin1String(nome)))
            v->botoes << b->text() + (b->icon().isNull() ? QStringLiteral(" sem ícone") : QString());
    if (auto* c = d->findChild<QComboBox*>(QStringLiteral("cboTipo")))
        for (int i = 0; i < c->count(); ++i)
            v->tipos << c->itemText(i);
}

QString estado(QDialog* d)
{
    auto* s = d->findChild<QSpinBox*>(QStringLiteral("spnParametro"));
    auto* c = d->findChild<QComboBox*>(QStringLiteral("cboTipo"));
    const auto ligado = [](QWidget* w) { return w ? (w->isEnabled() ? "on" : "off") : "-"; };
    return QStringLiteral("numero:%1 lista:%2").arg(ligado(s), ligado(c));
}

void clicar(QDialog* d, const char* botao)
{
    if (auto* b = d->findChild<QPushButton*>(QLatin1String(botao)))
        b->click();
    else
        d->reject();
}

struct Tabela : Fixture
{
    explicit Tabela(uint8_t modelo = 0)
    {
        conf.setPermissaoComando(~uint64_t(0));
        for (uint32_t id : {VEICULO, OUTRO}) {
            dadosVeiculo v = veiculoModelo(id, QStringLiteral("AAA%1").arg(id), modelo);
            conf.insVeiculo(v);
            tabela->insVeiculo(v);
        }
        escolher(VEICULO);
    }
    bool escolher(uint32_t veioid)
    {
        const int alvo = tabela->linhaDoVeiculo(veioid);
        for (int v = 0; alvo >= 0 && v < tabela->model()->rowCount(); ++v) {
            tabela->setCurrentIndex(tabela->model()->index(v, 0));
            if (tabela->currentRow() == alvo)
                return tabela->getVeioidAtual() == veioid;
        }
        return false;
    }
};

const char* const COMANDOS[] = {"cmdTempoEnvioPosicoes", "cmdTempoEnvioPosicoesIgnDesligada",
                             "cmdTempoEnvioPosicoesPanico", "cmdTempoParado", "cmdVelMax", "cmdVelMaxYmr",
                             "cmdTempoVelMaxYmr", "cmdVelMinYmr", "cmdTempoVelMinYmr", "cmdTempoReportSatelital"};
const int BITS[] = {6, 6, 6, 8, 9, 9, 18, 17, 19, 13};

// Test service session: the command fleet logged in, the table's requests on the principal connection.
const QString LOGIN = QStringLiteral("op");
const QString SENHA = QStringLiteral("pw");
const quint32 KX71_SATELITAL = 9002;   // model 1 with a satellite channel
const quint32 VORMDT = 9004;           // model 15

struct Sessao : SessaoComandos
{
    bool iniciar()
    {
        servico.setPermissoes(~quint64(0), ~quint64(0), 0);
        if (!SessaoComandos::iniciar(LOGIN, SENHA, 2, 7))
            return false;
        tcpClient* t = &estacao->principal;
        tabelaMonitor* m = monitor.get();
        QObject::connect(m, &tabelaMonitor::setTempoReportSatelital, t, &tcpClient::setTempoReportSatelital);
        QObject::connect(m, &tabelaMonitor::tempoParadoDel, t, &tcpClient::tempoParadoDel);
        QObject::connect(m, &tabelaMonitor::velMaxDel, t, &tcpClient::velMaxDel);
        QObject::connect(m, &tabelaMonitor::setVelocidadeMaximaYmr, t, &tcpClient::setVelocidadeMaximaYmr);
        servico.limparQuadros();
        return true;
    }
};

} // namespace

class tst_comandosintervalos : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        qRegisterMetaType<uint8_t>("uint8_t");
        qRegisterMetaType<uint16_t>("uint16_t");
        qRegisterMetaType<uint32_t>("uint32_t");
    }
    void dialogos_data();
    void dialogos();
    void envios_data();
    void envios();
    void semDireito_data();
    void semDireito();
    void cancelar_data();
    void cancelar();
    void semVeiculo_data();
    void semVeiculo();
    void veiculoDoComando_data();
    void veiculoDoComando();
    void satelitalSomenteSetas();
    void entradasDoMenu();
    void quadrosGravados_data();
    void quadrosGravados();
    void cleanupTestCase() { sessao.reset(); }

private:
    std::unique_ptr<Sessao> sessao;
};

// Each dialog as it opens, accepted with its start value.
void tst_comandosintervalos::dialogos_data()
{
    QTest::addColumn<QByteArray>("slot");
    QTest::addColumn<int>("modelo");
    QTest::addColumn<QString>("titulo");
    QTest::addColumn<QString>("legenda");
    QTest::addColumn<int>("minimo");
    QTest::addColumn<int>("maximo");
    QTest::addColumn<int>("inicio");
    QTest::addColumn<QString>("dica");
    QTest::addColumn<QString>("layout");
    QTest::addColumn<QString>("enviado");

    const QString linha = QStringLiteral("H[lblParametro spnParametro btnOk btnCancelar]");
    const QString grade = QStringLiteral("G[0,0:lblParametro 0,1:spnParametro 1,1:chkDesativar 2,0:btnOk "
                                         "2,1:btnCancelar]");
    const QString botoes = QStringLiteral("H[~ btnOk btnCancelar ~]");
    const QString colunaTipos = "V[H[lblParametro spnParametro cboTipo ~] chkDesativar " + botoes + "]";
    const QString colunaDesativar = "V[H[lblParametro spnParametro ~] chkDesativar " + botoes + "]";
    const QString coluna = "V[H[lblParametro spnParametro ~] " + botoes + "]";
    const QString satelite = "V[H[lblParametro spnParametro] " + botoes + "]";
    const QString tempo = QStringLiteral("Tempo (s)");
    const QString velocidade = QStringLiteral("Velocidade (km/h)");
    const QString longo = QStringLiteral("Tempo em segundos de 10 a 3600");
    const QString curto = QStringLiteral("Tempo em segundos de 0 a 255");
    const QString dicaVel = QStringLiteral("Velocidade em km/h 1 a 256");
    const QString normal = QStringLiteral("Tempo de envio de posições");
    const QString ign = QStringLiteral("Tempo de envio de posições ign desligada");
    const QString panico = QStringLiteral("Tempo de envio de posições em pânico");
    const QString minima = QString::fromUtf8("Velocidade mí\u00adnima");
    const QString tempoMinima = QString::fromUtf8("Tempo de análise de velocidade mí\u00adnima");

    QTest::newRow("posições, modelo 0") << QByteArray("cmdTempoEnvioPosicoes") << 0 << normal << tempo << 0 << 255
                                        << 120 << curto << linha << "tempoEnvioPosicoes(31,120)";
    QTest::newRow("posições, Kx71 1") << QByteArray("cmdTempoEnvioPosicoes") << 1 << normal << tempo << 10 << 3600
                                      << 120 << longo << linha << "tempoEnvioPosicoes(31,120)";
    QTest::newRow("posições, VorMDT 15") << QByteArray("cmdTempoEnvioPosicoes") << 15 << normal << tempo << 30
                                         << 3600 << 120 << longo << linha << "tempoEnvioPosicoes(31,120)";
    QTest::newRow("posições, VorMDT 18") << QByteArray("cmdTempoEnvioPosicoes") << 18 << normal << tempo << 30
                                         << 3600 << 120 << longo << linha << "tempoEnvioPosicoes(31,120)";
    QTest::newRow("ign desligada, Kx71 22")
        << QByteArray("cmdTempoEnvioPosicoesIgnDesligada") << 22 << ign << tempo << 10 << 3600 << 600 << longo
        << linha << "tempoEnvioPosicoesIgnDesligada(31,600)";
    QTest::newRow("ign desligada, VorMDT 18")
        << QByteArray("cmdTempoEnvioPosicoesIgnDesligada") << 18 << ign << tempo << 10 << 3600 << 600 << longo
        << linha << "tempoEnvioPosicoesIgnDesligada(31,600)";
    QTest::newRow("ign desligada, modelo 0")
        << QByteArray("cmdTempoEnvioPosicoesIgnDesligada") << 0 << ign << tempo << 0 << 255 << 120 << curto << linha
        << "tempoEnvioPosicoesIgnDesligada(31,120)";
    QTest::newRow("pânico, Kx71 8") << QByteArray("cmdTempoEnvioPosicoesPanico") << 8 << panico << tempo << 10
                                    << 3600 << 120 << longo << linha << "tempoEnvioPosicoesPanico(31,120)";
    QTest::newRow("pânico, VorMDT 15") << QByteArray("cmdTempoEnvioPosicoesPanico") << 15 << panico << tempo << 10
                                       << 3600 << 120 << longo << linha << "tempoEnvioPosicoesPanico(31,120)";
    QTest::newRow("pânico, Kx71 13") << QByteArray("cmdTempoEnvioPosicoesPanico") << 13 << panico << tempo << 10
                                     << 3600 << 120 << longo << linha << "tempoEnvioPosicoesPanico(31,120)";
    QTest::newRow("pânico, modelo 3") << QByteArray("cmdTempoEnvioPosicoesPanico") << 3 << panico << tempo << 0
                                      << 255 << 120 << curto << linha << "tempoEnvioPosicoesPanico(31,120)";
    QTest::newRow("tempo parado") << QByteArray("cmdTempoParado") << 0 << "Tempo parado" << tempo << 1 << 65535
                                  << 10 << "Tempo em segundos de 1 a 65.535" << grade << "tempoParado(31,10)";
    // One byte carries the speed: the range ends at 255, the tooltip stays as the operators know it.
    QTest::newRow("velocidade máxima") << QByteArray("cmdVelMax") << 0 << QStringLiteral("Velocidade máxima")
                                       << velocidade << 1 << 255 << 10 << dicaVel << grade << "velMax(31,10)";
    QTest::newRow("velocidade máxima Ymr") << QByteArray("cmdVelMaxYmr") << 1 << QStringLiteral("Velocidade máxima")
                                           << velocidade << 1 << 254 << 10 << dicaVel << colunaTipos
                                           << "setVelocidadeMaximaYmr(31,10,0)";
    QTest::newRow("tempo de velocidade máxima")
        << QByteArray("cmdTempoVelMaxYmr") << 1 << QStringLiteral("Tempo de análise de velocidade máxima") << tempo
        << 0 << 65535 << 0 << QString() << coluna << "setTempoVelocidadeMaximaYmr(31,0)";
    QTest::newRow("velocidade mínima") << QByteArray("cmdVelMinYmr") << 1 << minima << velocidade << 1 << 254 << 10
                                       << dicaVel << colunaDesativar << "setVelocidadeMinimaYmr(31,10,0)";
    QTest::newRow("tempo de velocidade mínima")
        << QByteArray("cmdTempoVelMinYmr") << 1 << tempoMinima << tempo << 0 << 65535 << 0 << QString() << coluna
        << "setTempoVelocidadeMinimaYmr(31,0)";
    QTest::newRow("satelital") << QByteArray("cmdTempoReportSatelital") << 1
                               << QStringLiteral("Intervalo de Posições Satelital") << QStringLiteral("Minutos") << 5
                               << 60 << 30 << QStringLiteral("Tempo de 5 a 60 min") << satelite
                               << "setTempoReportSatelital(31,1800)";
}

void tst_comandosintervalos::dialogos()
{
    QFETCH(QByteArray, slot);
    QFETCH(int, modelo);
    QFETCH(QString, titulo);
    QFETCH(QString, legenda);
    QFETCH(int, minimo);
    QFETCH(int, maximo);
    QFETCH(int, inicio);
    QFETCH(QString, dica);
    QFETCH(QString, layout);
    QFETCH(QString, enviado);

    Tabela t{uint8_t(modelo)};
    Pedidos pedidos(t.tabela);
    ModalBoxes caixas;
    Visto v;
    bool filho = false;
    caixas.aoAbrir([&](QDialog* d) {
        observar(d, &v);
        filho = d->parent() == t.tabela;
        clicar(d, "btnOk");
    });
    QVERIFY(QMetaObject::invokeMethod(t.tabela, slot.constData()));
    QCOMPARE(caixas.quantidade(), 1);
    QCOMPARE(v.titulo, titulo);
    QCOMPARE(v.legenda, legenda);
    QCOMPARE(v.minimo, minimo);
    QCOMPARE(v.maximo, maximo);
    QCOMPARE(v.inicio, inicio);
    QCOMPARE(v.dica, dica);
    QCOMPARE(v.layout, layout);
    QCOMPARE(v.botoes, QStringList({"&Ok", "&Cancelar"}));
    QVERIFY(filho);
    if (layout.contains(QLatin1String("cboTipo")))
        QCOMPARE(v.tipos, QStringList({"Rodoviária", "Rodoviária na chuva", "Urbana", "Urbana na chuva"}));
    QCOMPARE(pedidos.emitidos(), QStringList{enviado});
    // The dialog is gone with the command.
    QCOMPARE(t.tabela->findChildren<QDialog*>().size(), 0);
}

// The operator's input and what it sends.
void tst_comandosintervalos::envios_data()
{
    QTest::addColumn<QByteArray>("slot");
    QTest::addColumn<int>("modelo");
    QTest::addColumn<int>("valor");       // -1: left as it starts
    QTest::addColumn<int>("desativar");   // 0 untouched, 1 ticked, 2 ticked and unticked
    QTest::addColumn<int>("tipo");        // -1: left as it starts
    QTest::addColumn<QString>("estado");
    QTest::addColumn<QString>("enviado");

    QTest::newRow("posições 0 s, modelo 0") << QByteArray("cmdTempoEnvioPosicoes") << 0 << 0 << 0 << -1
                                            << "numero:on lista:-" << "tempoEnvioPosicoes(31,0)";
    QTest::newRow("posições 10 s, modelo 15") << QByteArray("cmdTempoEnvioPosicoes") << 15 << 10 << 0 << -1
                                              << "numero:on lista:-" << "tempoEnvioPosicoes(31,30)";
    QTest::newRow("posições 3600 s, modelo 1") << QByteArray("cmdTempoEnvioPosicoes") << 1 << 3600 << 0 << -1
                                               << "numero:on lista:-" << "tempoEnvioPosicoes(31,3600)";
    QTest::newRow("posições 256 s, modelo 0") << QByteArray("cmdTempoEnvioPosicoes") << 0 << 256 << 0 << -1
                                              << "numero:on lista:-" << "tempoEnvioPosicoes(31,255)";
    QTest::newRow("ign desligada 45 s") << QByteArray("cmdTempoEnvioPosicoesIgnDesligada") << 22 << 45 << 0 << -1
                                        << "numero:on lista:-" << "tempoEnvioPosicoesIgnDesligada(31,45)";
    QTest::newRow("pânico 255 s") << QByteArray("cmdTempoEnvioPosicoesPanico") << 0 << 255 << 0 << -1
                                  << "numero:on lista:-" << "tempoEnvioPosicoesPanico(31,255)";
    QTest::newRow("tempo parado 65535") << QByteArray("cmdTempoParado") << 0 << 65535 << 0 << -1
                                        << "numero:on lista:-" << "tempoParado(31,65535)";
    QTest::newRow("tempo parado desativado") << QByteArray("cmdTempoParado") << 0 << 500 << 1 << -1
                                             << "numero:off lista:-" << "tempoParadoDel(31)";
    QTest::newRow("tempo parado reativado") << QByteArray("cmdTempoParado") << 0 << 500 << 2 << -1
                                            << "numero:on lista:-" << "tempoParado(31,500)";
    QTest::newRow("velocidade 80") << QByteArray("cmdVelMax") << 0 << 80 << 0 << -1 << "numero:on lista:-"
                                   << "velMax(31,80)";
    QTest::newRow("velocidade 256 fica em 255") << QByteArray("cmdVelMax") << 0 << 256 << 0 << -1
                                                << "numero:on lista:-" << "velMax(31,255)";
    QTest::newRow("velocidade desativada") << QByteArray("cmdVelMax") << 0 << 80 << 1 << -1 << "numero:off lista:-"
                                           << "velMaxDel(31)";
    QTest::newRow("Ymr modelo 15, 80") << QByteArray("cmdVelMaxYmr") << 15 << 80 << 0 << -1 << "numero:on lista:off"
                                       << "setVelocidadeMaximaYmr(31,80,0)";
    QTest::newRow("Ymr modelo 15, desativada") << QByteArray("cmdVelMaxYmr") << 15 << 80 << 1 << -1
                                               << "numero:off lista:off" << "setVelocidadeMaximaYmr(31,255,0)";
    QTest::newRow("Ymr modelo 18, reativada") << QByteArray("cmdVelMaxYmr") << 18 << 70 << 2 << -1
                                              << "numero:on lista:off" << "setVelocidadeMaximaYmr(31,70,0)";
    QTest::newRow("Ymr urbana na chuva, desativada") << QByteArray("cmdVelMaxYmr") << 1 << 80 << 1 << 3
                                                     << "numero:off lista:off" << "setVelocidadeMaximaYmr(31,255,3)";
    QTest::newRow("Ymr urbana 254") << QByteArray("cmdVelMaxYmr") << 0 << 254 << 0 << 2 << "numero:on lista:on"
                                    << "setVelocidadeMaximaYmr(31,254,2)";
    QTest::newRow("Ymr 255 fica em 254") << QByteArray("cmdVelMaxYmr") << 0 << 255 << 2 << 1 << "numero:on lista:on"
                                         << "setVelocidadeMaximaYmr(31,254,1)";
    QTest::newRow("tempo de máxima 65535") << QByteArray("cmdTempoVelMaxYmr") << 1 << 65535 << 0 << -1
                                           << "numero:on lista:-" << "setTempoVelocidadeMaximaYmr(31,65535)";
    QTest::newRow("mínima 60") << QByteArray("cmdVelMinYmr") << 1 << 60 << 0 << -1 << "numero:on lista:-"
                               << "setVelocidadeMinimaYmr(31,60,0)";
    QTest::newRow("mínima desativada") << QByteArray("cmdVelMinYmr") << 1 << 60 << 1 << -1 << "numero:off lista:-"
                                       << "setVelocidadeMinimaYmr(31,255,0)";
    QTest::newRow("tempo de mínima 120") << QByteArray("cmdTempoVelMinYmr") << 1 << 120 << 0 << -1
                                         << "numero:on lista:-" << "setTempoVelocidadeMinimaYmr(31,120)";
    QTest::newRow("satelital 5 min") << QByteArray("cmdTempoReportSatelital") << 0 << 5 << 0 << -1
                                     << "numero:on lista:-" << "setTempoReportSatelital(31,300)";
    QTest::newRow("satelital 60 min") << QByteArray("cmdTempoReportSatelital") << 0 << 60 << 0 << -1
                                      << "numero:on lista:-" << "setTempoReportSatelital(31,3600)";
    QTest::newRow("satelital 4 min fica em 5") << QByteArray("cmdTempoReportSatelital") << 0 << 4 << 0 << -1
                                               << "numero:on lista:-" << "setTempoReportSatelital(31,300)";
}

void tst_comandosintervalos::envios()
{
    QFETCH(QByteArray, slot);
    QFETCH(int, modelo);
    QFETCH(int, valor);
    QFETCH(int, desativar);
    QFETCH(int, tipo);
    QFETCH(QString, estado);
    QFETCH(QString, enviado);

    Tabela t{uint8_t(modelo)};
    Pedidos pedidos(t.tabela);
    ModalBoxes caixas;
    QString visto;
    caixas.aoAbrir([&](QDialog* d) {
        auto* numero = d->findChild<QSpinBox*>(QStringLiteral("spnParametro"));
        auto* caixa = d->findChild<QCheckBox*>(QStringLiteral("chkDesativar"));
        auto* lista = d->findChild<QComboBox*>(QStringLiteral("cboTipo"));
        if (numero && valor >= 0)
            numero->setValue(valor);
        if (lista && tipo >= 0 && lista->isEnabled())
            lista->setCurrentIndex(tipo);
        if (caixa && desativar > 0)
            caixa->click();
        if (caixa && desativar > 1)
            caixa->click();
        visto = ::estado(d);
        clicar(d, "btnOk");
    });
    QVERIFY(QMetaObject::invokeMethod(t.tabela, slot.constData()));
    QCOMPARE(caixas.quantidade(), 1);
    QCOMPARE(visto, estado);
    QCOMPARE(pedidos.emitidos(), QStringList{enviado});
}

// Without its command right a slot shows the refusal and no dialog; with that right alone it
// shows its dialog.
void tst_comandosintervalos::semDireito_data()
{
    QTest::addColumn<QByteArray>("slot");
    QTest::addColumn<int>("bit");
    for (int i = 0; i < 10; ++i)
        QTest::newRow(COMANDOS[i]) << QByteArray(COMANDOS[i]) << BITS[i];
}

void tst_comandosintervalos::semDireito()
{
    QFETCH(QByteArray, slot);
    QFETCH(int, bit);

    Tabela t;
    Pedidos pedidos(t.tabela);
    t.conf.setPermissaoComando(~uint64_t(0) & ~::bit(bit));
    ModalBoxes caixas;
    QVERIFY(QMetaObject::invokeMethod(t.tabela, slot.constData()));
    QCOMPARE(caixas.quantidade(), 1);
    QCOMPARE(caixas.ultima().classe, QStringLiteral("QMessageBox"));
    QCOMPARE(caixas.ultima().titulo, QStringLiteral("Restrição"));
    QCOMPARE(caixas.ultima().texto, QStringLiteral("Permissão negada!"));
    QCOMPARE(caixas.ultima().icone, QMessageBox::Critical);

    t.conf.setPermissaoComando(::bit(bit));
    caixas.aoAbrir([](QDialog* d) { clicar(d, "btnOk"); });
    QVERIFY(QMetaObject::invokeMethod(t.tabela, slot.constData()));
    QCOMPARE(caixas.quantidade(), 2);
    QCOMPARE(caixas.ultima().classe, QStringLiteral("QDialog"));
    QCOMPARE(pedidos.emitidos().size(), 1);
}

// "&Cancelar", Esc or closing the window sends nothing and shows nothing more.
void tst_comandosintervalos::cancelar_data()
{
    QTest::addColumn<QByteArray>("slot");
    QTest::addColumn<int>("modo");   // 0 "&Cancelar", 1 Esc, 2 closed
    const char* const MODOS[] = {"cancelar", "esc", "fechar"};
    for (int i = 0; i < 10; ++i)
        for (int modo = 0; modo < 3; ++modo)
            QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(COMANDOS[i], MODOS[modo])))
                << QByteArray(COMANDOS[i]) << modo;
}

void tst_comandosintervalos::cancelar()
{
    QFETCH(QByteArray, slot);
    QFETCH(int, modo);

    Tabela t(1);
    Pedidos pedidos(t.tabela);
    ModalBoxes caixas;
    caixas.aoAbrir([modo](QDialog* d) {
        if (auto* caixa = d->findChild<QCheckBox*>(QStringLiteral("chkDesativar")))
            caixa->click();
        if (modo == 0)
            clicar(d, "btnCancelar");
        else if (modo == 1)
            QTest::keyClick(d, Qt::Key_Escape);
        else
            d->close();
    });
    QVERIFY(QMetaObject::invokeMethod(t.tabela, slot.constData()));
    QCOMPARE(caixas.quantidade(), 1);
    QCOMPARE(caixas.ultima().classe, QStringLiteral("QDialog"));
    QCOMPARE(pedidos.emitidos(), QStringList());
    QCOMPARE(t.tabela->findChildren<QDialog*>().size(), 0);
}

// With no vehicle nothing is asked or sent.
void tst_comandosintervalos::semVeiculo_data()
{
    QTest::addColumn<QByteArray>("slot");
    for (const char* s : COMANDOS)
        QTest::newRow(s) << QByteArray(s);
}

void tst_comandosintervalos::semVeiculo()
{
    QFETCH(QByteArray, slot);
    Fixture f;
    f.conf.setPermissaoComando(~uint64_t(0));
    QCOMPARE(f.tabela->getVeioidAtual(), 0u);
    Pedidos pedidos(f.tabela);
    ModalBoxes caixas;
    QVERIFY(QMetaObject::invokeMethod(f.tabela, slot.constData()));
    QCOMPARE(caixas.quantidade(), 0);
    QCOMPARE(pedidos.emitidos(), QStringList());
}

// The position intervals and the Ymr maximum speed keep the vehicle they started with; the
// others send to the row current when the dialog is accepted. From the menu, the menu's vehicle.
void tst_comandosintervalos::veiculoDoComando_data()
{
    QTest::addColumn<QByteArray>("slot");
    QTest::addColumn<bool>("lidoAoAceitar");
    for (int i = 0; i < 10; ++i) {
        const bool inicio = i < 3 || QByteArray(COMANDOS[i]) == "cmdVelMaxYmr";
        QTest::newRow(COMANDOS[i]) << QByteArray(COMANDOS[i]) << !inicio;
    }
}

void tst_comandosintervalos::veiculoDoComando()
{
    QFETCH(QByteArray, slot);
    QFETCH(bool, lidoAoAceitar);

    Tabela t(1);
    Pedidos pedidos(t.tabela);
    ModalBoxes caixas;
    bool trocou = false;
    caixas.aoAbrir([&](QDialog* d) {
        trocou = t.escolher(OUTRO);
        clicar(d, "btnOk");
    });
    QVERIFY(QMetaObject::invokeMethod(t.tabela, slot.constData()));
    QVERIFY(trocou);
    QCOMPARE(pedidos.emitidos().size(), 1);
    const QString vai = QStringLiteral("(%1,").arg(lidoAoAceitar ? OUTRO : VEICULO);
    QVERIFY2(pedidos.emitidos().first().contains(vai), qPrintable(pedidos.emitidos().first()));
}

// The satellite interval's text cannot be typed over; the arrow keys step it.
void tst_comandosintervalos::satelitalSomenteSetas()
{
    Tabela t;
    Pedidos pedidos(t.tabela);
    ModalBoxes caixas;
    int depoisDeDigitar = -1;
    caixas.aoAbrir([&](QDialog* d) {
        auto* numero = d->findChild<QSpinBox*>(QStringLiteral("spnParametro"));
        numero->setFocus();
        numero->selectAll();
        QTest::keyClicks(numero, QStringLiteral("9"));
        depoisDeDigitar = numero->value();
        QTest::keyClick(numero, Qt::Key_Up);
        QTest::keyClick(numero, Qt::Key_Up);
        clicar(d, "btnOk");
    });
    QVERIFY(QMetaObject::invokeMethod(t.tabela, "cmdTempoReportSatelital"));
    QCOMPARE(depoisDeDigitar, 30);
    QCOMPARE(pedidos.emitidos(), QStringList{"setTempoReportSatelital(31,1920)"});
}

// The menu's entries reach these slots, with the menu's vehicle.
void tst_comandosintervalos::entradasDoMenu()
{
    Tabela t(22);
    Pedidos pedidos(t.tabela);
    sMenuDeFuncoes* menu = t.tabela->montarMenuFuncoes(OUTRO);
    ModalBoxes caixas;
    const char* const ENTRADAS[] = {"actTempoEnvioPosicoes", "actTempoEnvioPosicoesIgnDesligada",
                                    "actTempoEnvioPosicoesPanico", "actTempoParado", "actVelMax",
                                    "actVelMaxYmr", "actTempoVelMaxYmr", "actVelMinYmr", "actTempoVelMinYmr",
                                    "actTempoReportSatelital"};
    for (const char* nome : ENTRADAS) {
        QAction* a = menu->findChild<QAction*>(QLatin1String(nome));
        QVERIFY2(a, nome);
        caixas.aoAbrir([](QDialog* d) { clicar(d, "btnOk"); });
        a->trigger();
    }
    QCOMPARE(caixas.quantidade(), 10);
    const QStringList emitidos = pedidos.emitidos();
    QCOMPARE(emitidos.size(), 10);
    for (const QString& e : emitidos)
        QVERIFY2(e.contains(QStringLiteral("(%1,").arg(OUTRO)), qPrintable(e));
}

// Against the test service: the frames recorded for the satellite interval, the two
// "Desativar" requests and the VorMDT speed limit with its fixed type.
void tst_comandosintervalos::quadrosGravados_data()
{
    QTest::addColumn<QByteArray>("slot");
    QTest::addColumn<quint32>("veiculo");
    QTest::addColumn<int>("valor");
    QTest::addColumn<bool>("desativar");
    QTest::addColumn<QString>("quadro");   // "<vehicle>" stands for the vehicle id

    const QString satelital = QStringLiteral("43 6D 00 tt tt 02 00 04 00 <vehicle> 01 04 00 ");
    QTest::newRow("satelital 5 min") << QByteArray("cmdTempoReportSatelital") << KX71_SATELITAL << 5 << false
                                     << satelital + "2C 01 00 00";
    QTest::newRow("satelital 30 min") << QByteArray("cmdTempoReportSatelital") << KX71_SATELITAL << 30 << false
                                      << satelital + "08 07 00 00";
    QTest::newRow("satelital 60 min") << QByteArray("cmdTempoReportSatelital") << KX71_SATELITAL << 60 << false
                                      << satelital + "10 0E 00 00";
    QTest::newRow("tempo parado desativado") << QByteArray("cmdTempoParado") << KX71_SATELITAL << 300 << true
                                             << "43 49 00 tt tt 01 00 04 00 <vehicle>";
    QTest::newRow("velocidade desativada") << QByteArray("cmdVelMax") << KX71_SATELITAL << 80 << true
                                           << "43 4B 00 tt tt 01 00 04 00 <vehicle>";
    QTest::newRow("VorMDT 80 km/h") << QByteArray("cmdVelMaxYmr") << VORMDT << 80 << false
                                    << "43 D0 00 tt tt 03 00 04 00 <vehicle> 01 01 00 50 02 01 00 00";
}

void tst_comandosintervalos::quadrosGravados()
{
    QFETCH(QByteArray, slot);
    QFETCH(quint32, veiculo);
    QFETCH(int, valor);
    QFETCH(bool, desativar);
    QFETCH(QString, quadro);

    if (!sessao) {
        sessao.reset(new Sessao);
        QVERIFY(sessao->iniciar());
    }
    Sessao& s = *sessao;
    s.servico.limparQuadros();
    ModalBoxes caixas;
    caixas.aoAbrir([&](QDialog* d) {
        if (auto* tipos = d->findChild<QComboBox*>(QStringLiteral("cboTipo")))
            if (tipos->isEnabled())
                tipos->setCurrentIndex(3);
        d->findChild<QSpinBox*>(QStringLiteral("spnParametro"))->setValue(valor);
        if (desativar)
            d->findChild<QCheckBox*>(QStringLiteral("chkDesativar"))->click();
        clicar(d, "btnOk");
    });
    sMenuDeFuncoes* menu = s.monitor->montarMenuFuncoes(veiculo);
    QAction* a = menu->findChild<QAction*>(QStringLiteral("act") + QString::fromLatin1(slot.mid(3)));
    QVERIFY(a);
    a->trigger();
    const int codigo = quadro.mid(3, 2).toInt(nullptr, 16);   // every code here fits its low byte
    testservice::Quadro q;
    QVERIFY(s.servico.esperarQuadro('C', codigo, 10000, &q));
    QCOMPARE(caixas.quantidade(), 1);
    quadro.replace(QStringLiteral("<vehicle>"), hexVeiculo(veiculo));
    QCOMPARE(QString::fromLatin1(q.bruto.toHex(' ')), QString::fromLatin1(quadroHex(quadro, q.ticket).toHex(' ')));
}

QTEST_MAIN(tst_comandosintervalos)
#include "tst_comandosintervalos.moc"
