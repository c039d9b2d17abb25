// Device adjustment commands of the monitor table: the dialogs built in code (texts, ranges,
// start values, masks by model), the values they send, the questions of the gradual block
// and the alarm resets, the duress password's limit, refusals without the command right,
// cancelling, the vehicle each command works on, and the frames recorded by the test service.
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include "../e2e/admin_ligacao.h"
#include "../e2e/sessaocomandos.h"
#include "../monitor/tst_tabelamonitor_apoio.h"
#include "commands/smenudefuncoes.h"
#include "core/sdebug.h"
#include "frota.h"
#include "modalboxes.h"
#include "monitor/frmsetarsenhacoacao.h"
#include "tempsettings.h"

static TempSettings configuracoes;

using testservice::Quadro;
using testservice::TipoConexao;

namespace {

constexpr quint64 bit(int n) { return quint64(1) << n; }
const QString SHY = QString::fromUtf8("\u00ad");

dadosVeiculo comModelo(uint32_t id, const QString& placa, uint8_t modelo)
{
    return dadosVeiculo(id, 12, placa, QString(), QString(), QString(), 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                        0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, QString(), QString(), QString(), QString(), QString(),
                        QString(), QString(), modelo, 0, 0, 0, 0, QString(), 0, 0);
}

// One emitted request: its signal, requester, vehicle and value (-1 when it has none).
struct Pedido
{
    QByteArray sinal;
    QObject* solicitante = nullptr;
    uint32_t veioid = 0;
    qint64 valor = -1;
};

// Records every request signal of these commands.
struct Gravador
{
    QObject contexto;
    QList<Pedido> pedidos;

    explicit Gravador(tabelaMonitor* t)
    {
        const auto comValor = [this](const char* nome) {
            return [this, nome](QObject* s, uint32_t v, auto valor) { pedidos.append({nome, s, v, qint64(valor)}); };
        };
        const auto semValor = [this](const char* nome) {
            return [this, nome](QObject* s, uint32_t v) { pedidos.append({nome, s, v, -1}); };
        };
        QObject::connect(t, &tabelaMonitor::fusoHorarioKx71, &contexto, comValor("fusoHorarioKx71"));
        QObject::connect(t, &tabelaMonitor::fusoHorarioWrp8, &contexto, comValor("fusoHorarioWrp8"));
        QObject::connect(t, &tabelaMonitor::setHorimetro, &contexto, comValor("setHorimetro"));
        QObject::connect(t, &tabelaMonitor::setHodometro, &contexto, comValor("setHodometro"));
        QObject::connect(t, &tabelaMonitor::setarSenhaCoacao, &contexto, comValor("setarSenhaCoacao"));
        QObject::connect(t, &tabelaMonitor::bloquearGradual, &contexto, semValor("bloquearGradual"));
        QObject::connect(t, &tabelaMonitor::resetarEstadoAlarme, &contexto, semValor("resetarEstadoAlarme"));
        QObject::connect(t, &tabelaMonitor::undoEstadoAlarme, &contexto, semValor("undoEstadoAlarme"));
    }
};

// What a parameter dialog showed when it opened.
struct Visto
{
    QString nome, titulo, dica, mascara, textoInicial;
    QStringList legendas, botoes, itens;
    int inicial = -1, minimo = -1, maximo = -1;
    QSize tamanhoCampo;
    bool iconesBotoes = true;
    bool icone = false;
};

// Reads a dialog, types the entry into its one value widget and presses "&Ok" (or "&Cancelar"
// when cancelar). The duress dialog's own question is answered by a queued "&Sim".
void preencher(QDialog* d, const QString& entrada, bool cancelar, Visto* visto)
{
    visto->nome = d->objectName();
    visto->titulo = d->windowTitle();
    visto->dica = d->toolTip();
    visto->icone = !d->windowIcon().isNull();
    for (QLabel* l : d->findChildren<QLabel*>())
        visto->legendas << l->text();
    for (QPushButton* b : d->findChildren<QPushButton*>()) {
        visto->botoes << b->text();
        visto->iconesBotoes = visto->iconesBotoes && !b->icon().isNull();
    }
    if (auto* lista = d->findChild<QComboBox*>()) {
        for (int i = 0; i < lista->count(); ++i)
            visto->itens << lista->itemText(i);
        visto->inicial = lista->currentIndex();
        if (!entrada.isEmpty())
            lista->setCurrentIndex(lista->findText(entrada));
    } else if (auto* numero = d->findChild<QSpinBox*>()) {
        visto->inicial = numero->value();
        visto->minimo = numero->minimum();
        visto->maximo = numero->maximum();
        if (!entrada.isEmpty())
            numero->setValue(entrada.toInt());
    } else if (auto* campo = d->findChild<QLineEdit*>()) {
        visto->mascara = campo->inputMask();
        visto->textoInicial = campo->text();
        visto->inicial = campo->cursorPosition();
        visto->tamanhoCampo = campo->minimumSize() == campo->maximumSize() ? campo->maximumSize() : QSize();
        QTest::keyClicks(campo, entrada);
    }
    const char* botao = cancelar ? "btnCancelar" : "btnOk";
    if (qobject_cast<frmSetarSenhaCoacao*>(d))
        QTimer::singleShot(0, d, [d, botao] { d->findChild<QPushButton*>(QLatin1String(botao))->click(); });
    else
        d->findChild<QPushButton*>(QLatin1String(botao))->click();
}

// A login against the test service with the command fleet, the table's adjustment requests
// wired to the principal connection as the main window wires them.
struct Sessao : SessaoComandos
{
    bool iniciar()
    {
        if (!SessaoComandos::iniciar(QStringLiteral("op"), QStringLiteral("pw"), 2, 7))
            return false;
        tcpClient* t = &estacao->principal;
        tabelaMonitor* m = monitor.get();
        QObject::connect(m, &tabelaMonitor::bloquearGradual, t, &tcpClient::bloquearGradual);
        QObject::connect(m, &tabelaMonitor::fusoHorarioKx71, t, &tcpClient::fusoHorarioKx71);
        QObject::connect(m, &tabelaMonitor::fusoHorarioWrp8, t, &tcpClient::fusoHorarioWrp8);
        QObject::connect(m, &tabelaMonitor::setHorimetro, t, &tcpClient::setHorimetro);
        QObject::connect(m, &tabelaMonitor::setHodometro, t, &tcpClient::setHodometro);
        QObject::connect(m, &tabelaMonitor::setarSenhaCoacao, t, &tcpClient::setarSenhaCoacao);
        QObject::connect(m, &tabelaMonitor::resetarEstadoAlarme, t, &tcpClient::resetarEstadoAlarme);
        QObject::connect(m, &tabelaMonitor::undoEstadoAlarme, t, &tcpClient::undoEstadoAlarme);
        return true;
    }
};

} // namespace

class tst_comandosajustes : public QObject
{
    Q_OBJECT

private slots:
    void dialogos_data();
    void dialogos();
    void valores_data();
    void valores();
    void perguntas_data();
    void perguntas();
    void senhaCoacao_data();
    void senhaCoacao();
    void semDireito_data();
    void semDireito();
    void cancelados_data();
    void cancelados();
    void semVeiculo_data();
    void semVeiculo();
    void veiculoDuranteDialogo_data();
    void veiculoDuranteDialogo();
    void entradasDoMenu_data();
    void entradasDoMenu();
    void quadrosGravados_data();
    void quadrosGravados();
    void senhaAcimaDoLimiteNaoEnviada();

private:
    std::unique_ptr<Sessao> sessao;
    Sessao* sessaoIniciada();
};

// How each dialog looks when it opens.
void tst_comandosajustes::dialogos_data()
{
    QTest::addColumn<QByteArray>("slot");
    QTest::addColumn<int>("modelo");
    QTest::addColumn<QString>("titulo");
    QTest::addColumn<QString>("dica");
    QTest::addColumn<QStringList>("legendas");
    QTest::addColumn<QString>("mascara");
    QTest::addColumn<QString>("textoInicial");
    QTest::addColumn<bool>("icone");

    const QString dicaFuso = QString::fromUtf8("Selecione o Fuso Horário desejado!");
    const QStringList legendaFuso = {QString::fromUtf8("Fuso Horário:")};
    QTest::newRow("fuso Kx71") << QByteArray("cmdAjusteFusoHorarioKx71") << 1
                               << QString::fromUtf8("Ajuste Fuso Horário") << dicaFuso << legendaFuso << QString()
                               << QString() << false;
    QTest::newRow("fuso Wrp8") << QByteArray("cmdAjusteFusoHorarioWrp8") << 1
                               << QString::fromUtf8("Ajuste Fuso Horário - Wrp8") << dicaFuso << legendaFuso
                               << QString() << QString() << false;
    QTest::newRow("horímetro") << QByteArray("cmdAjusteHorimetro") << 0
                               << QString::fromUtf8("Ajuste do Horí") + SHY + "metro"
                               << QString::fromUtf8("Selecione o valor do horí") + SHY + "metro desejado!"
                               << QStringList{QString::fromUtf8("Horí") + SHY + "metro (minutos):"} << QString()
                               << QString() << true;
    const QString tituloOdometro = QString::fromUtf8("Ajuste do Odômetro");
    const QString dicaOdometro = QString::fromUtf8("Selecione o valor do odômetro desejado!");
    QTest::newRow("odômetro, modelo 0")
        << QByteArray("cmdAjusteHodometro") << 0 << tituloOdometro << dicaOdometro
        << QStringList{QString::fromUtf8("Odômetro (Máx. 100.000 km):")} << QStringLiteral("000.000")
        << QStringLiteral(".") << true;
    for (int modelo : {1, 8, 10, 13, 15, 18, 22, 24})
        QTest::addRow("odômetro, modelo %d", modelo)
            << QByteArray("cmdAjusteHodometro") << modelo << tituloOdometro << dicaOdometro
            << QStringList{QString::fromUtf8("Odômetro (Máx. 999.999,9 km):")} << QStringLiteral("000.000,0")
            << QStringLiteral("000.000,0") << true;
    QTest::newRow("odômetro, modelo 3") << QByteArray("cmdAjusteHodometro") << 3 << tituloOdometro << dicaOdometro
                                        << QStringList() << QString() << QString() << true;
}

void tst_comandosajustes::dialogos()
{
    QFETCH(QByteArray, slot);
    QFETCH(int, modelo);
    QFETCH(QString, titulo);
    QFETCH(QString, dica);
    QFETCH(QStringList, legendas);
    QFETCH(QString, mascara);
    QFETCH(QString, textoInicial);
    QFETCH(bool, icone);

    Fixture f;
    f.conf.setPermissaoComando(~uint64_t(0));
    dadosVeiculo v = comModelo(31, QStringLiteral("AAA0031"), uint8_t(modelo));
    f.conf.insVeiculo(v);
    f.tabela->insVeiculo(v);
    f.tabela->setCurrentIndex(f.tabela->model()->index(0, 0));
    ModalBoxes caixas;
    Visto visto;
    QWidget* pai = nullptr;
    caixas.aoAbrir([&](QDialog* d) {
        pai = d->parentWidget();
        preencher(d, QString(), true, &visto);
    });
    QVERIFY(QMetaObject::invokeMethod(f.tabela, slot.constData()));
    QCOMPARE(caixas.pendentes(), 0);
    QCOMPARE(pai, static_cast<QWidget*>(f.tabela));
    QCOMPARE(visto.titulo, titulo);
    QCOMPARE(visto.dica, dica);
    QCOMPARE(visto.legendas, legendas);
    QCOMPARE(visto.botoes, QStringList({"&Ok", "&Cancelar"}));
    QVERIFY(visto.iconesBotoes);
    QCOMPARE(visto.icone, icone);
    if (slot.startsWith("cmdAjusteFuso")) {
        QCOMPARE(visto.itens.size(), 25);
        QCOMPARE(visto.itens.at(0), QStringLiteral("GMT-12"));
        QCOMPARE(visto.itens.at(9), QStringLiteral("GMT-3"));
        QCOMPARE(visto.itens.at(12), QStringLiteral("GMT"));
        QCOMPARE(visto.itens.at(15), QStringLiteral("GMT+3"));
        QCOMPARE(visto.itens.at(24), QStringLiteral("GMT+12"));
        QCOMPARE(visto.inicial, 0);
    } else if (slot == "cmdAjusteHorimetro") {
        QCOMPARE(visto.minimo, 0);
        QCOMPARE(visto.maximo, 5256000);
        QCOMPARE(visto.inicial, 0);
    } else {
        QCOMPARE(visto.mascara, mascara);
        QCOMPARE(visto.textoInicial, textoInicial);
        if (!mascara.isEmpty())
            QCOMPARE(visto.inicial, 0);
        QCOMPARE(visto.tamanhoCampo, mascara.contains(',') ? QSize(70, 20) : QSize());
    }
}

// Entry typed or chosen in the dialog -> the request and its value.
void tst_comandosajustes::valores_data()
{
    QTest::addColumn<QByteArray>("slot");
    QTest::addColumn<int>("direito");
    QTest::addColumn<int>("modelo");
    QTest::addColumn<QString>("entrada");
    QTest::addColumn<QByteArray>("sinal");
    QTest::addColumn<qint64>("valor");

    QTest::newRow("Kx71 GMT-3") << QByteArray("cmdAjusteFusoHorarioKx71") << 6 << 1 << "GMT-3"
                                << QByteArray("fusoHorarioKx71") << qint64(-3);
    QTest::newRow("Kx71 sem escolha: GMT-12") << QByteArray("cmdAjusteFusoHorarioKx71") << 6 << 1 << ""
                                              << QByteArray("fusoHorarioKx71") << qint64(-12);
    QTest::newRow("Wrp8 GMT") << QByteArray("cmdAjusteFusoHorarioWrp8") << 6 << 1 << "GMT"
                              << QByteArray("fusoHorarioWrp8") << qint64(0);
    QTest::newRow("Wrp8 GMT+12") << QByteArray("cmdAjusteFusoHorarioWrp8") << 6 << 1 << "GMT+12"
                                 << QByteArray("fusoHorarioWrp8") << qint64(12);
    QTest::newRow("horímetro inicial") << QByteArray("cmdAjusteHorimetro") << 14 << 0 << ""
                                       << QByteArray("setHorimetro") << qint64(0);
    QTest::newRow("horímetro máximo") << QByteArray("cmdAjusteHorimetro") << 14 << 0 << "5256000"
                                      << QByteArray("setHorimetro") << qint64(5256000);
    QTest::newRow("horímetro acima do máximo") << QByteArray("cmdAjusteHorimetro") << 14 << 0 << "5256001"
                                               << QByteArray("setHorimetro") << qint64(5256000);
    QTest::newRow("odômetro modelo 1 intocado") << QByteArray("cmdAjusteHodometro") << 16 << 1 << ""
                                                << QByteArray("setHodometro") << qint64(0);
    QTest::newRow("odômetro modelo 1 123.456,7") << QByteArray("cmdAjusteHodometro") << 16 << 1 << "1234567"
                                                 << QByteArray("setHodometro") << qint64(1234567);
    QTest::newRow("odômetro modelo 22 999.999,9") << QByteArray("cmdAjusteHodometro") << 16 << 22 << "9999999"
                                                  << QByteArray("setHodometro") << qint64(9999999);
    QTest::newRow("odômetro modelo 0 100.000") << QByteArray("cmdAjusteHodometro") << 16 << 0 << "100000"
                                               << QByteArray("setHodometro") << qint64(100000);
    QTest::newRow("odômetro modelo 0 vazio") << QByteArray("cmdAjusteHodometro") << 16 << 0 << ""
                                             << QByteArray("setHodometro") << qint64(0);
    QTest::newRow("odômetro modelo 3 12.3,4") << QByteArray("cmdAjusteHodometro") << 16 << 3 << "12.3,4"
                                              << QByteArray("setHodometro") << qint64(1234);
    QTest::newRow("odômetro modelo 3 letras") << QByteArray("cmdAjusteHodometro") << 16 << 3 << "abc"
                                              << QByteArray("setHodometro") << qint64(0);
}

void tst_comandosajustes::valores()
{
    QFETCH(QByteArray, slot);
    QFETCH(int, direito);
    QFETCH(int, modelo);
    QFETCH(QString, entrada);
    QFETCH(QByteArray, sinal);
    QFETCH(qint64, valor);

    Fixture f;
    f.conf.setPermissaoComando(bit(direito));
    dadosVeiculo v = comModelo(31, QStringLiteral("AAA0031"), uint8_t(modelo));
    f.conf.insVeiculo(v);
    f.tabela->insVeiculo(v);
    f.tabela->setCurrentIndex(f.tabela->model()->index(0, 0));
    Gravador g(f.tabela);
    ModalBoxes caixas;
    Visto visto;
    caixas.aoAbrir([&](QDialog* d) { preencher(d, entrada, false, &visto); });
    QVERIFY(QMetaObject::invokeMethod(f.tabela, slot.constData()));
    QCOMPARE(caixas.pendentes(), 0);
    QCOMPARE(g.pedidos.size(), 1);
    QCOMPARE(g.pedidos.first().sinal, sinal);
    QCOMPARE(g.pedidos.first().solicitante, static_cast<QObject*>(f.tabela));
    QCOMPARE(g.pedidos.first().veioid, 31u);
    QCOMPARE(g.pedidos.first().valor, valor);
}

// The questions of the gradual block and the alarm resets: title, text, buttons, and the
// request on "&Sim".
void tst_comandosajustes::perguntas_data()
{
    QTest::addColumn<QByteArray>("slot");
    QTest::addColumn<int>("direito");
    QTest::addColumn<QString>("titulo");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QByteArray>("sinal");

    QTest::newRow("bloqueio gradual")
        << QByteArray("cmdBloqueioGradualOn") << 0 << QStringLiteral("AAA0031 - Envio de comando")
        << QString::fromUtf8("Tem certeza que deseja bloquear este veí") + SHY
               + QString::fromUtf8("culo?\n\nVelocidade: 0km/h\nIgnição: Desligada\nData da última posição: "
                                   "2024-03-10 14:00:00")
        << QByteArray("bloquearGradual");
    QTest::newRow("reset limpando") << QByteArray("cmdResetEstadoAlarme") << 22 << QStringLiteral("Monitor")
                                    << QString::fromUtf8("Deseja mesmo resetar o alarme limpando o perfil de "
                                                         "segurança para o veí")
                                           + SHY + QStringLiteral("culo AAA0031?")
                                    << QByteArray("resetarEstadoAlarme");
    QTest::newRow("reset mantendo") << QByteArray("cmdUndoEstadoAlarme") << 23 << QStringLiteral("Monitor")
                                    << QString::fromUtf8("Deseja mesmo resetar o alarme mantendo o perfil de "
                                                         "segurança para o veí")
                                           + SHY + QStringLiteral("culo AAA0031?")
                                    << QByteArray("undoEstadoAlarme");
}

void tst_comandosajustes::perguntas()
{
    QFETCH(QByteArray, slot);
    QFETCH(int, direito);
    QFETCH(QString, titulo);
    QFETCH(QString, texto);
    QFETCH(QByteArray, sinal);

    Fixture f;
    f.conf.setPermissaoComando(bit(direito));
    f.tabela->setWindowTitle(QStringLiteral("Monitor"));
    f.novo(31, QStringLiteral("AAA0031"));
    Pos p;
    p.veioid = 31;
    p.velocidade = 0;
    p.ignicao = 0;
    p.data = QStringLiteral("2024-03-10 14:00:00");
    f.posicao(p);
    f.tabela->setCurrentIndex(f.tabela->model()->index(0, 0));
    Gravador g(f.tabela);
    ModalBoxes caixas;
    caixas.responder(QStringLiteral("&Sim"));
    QVERIFY(QMetaObject::invokeMethod(f.tabela, slot.constData()));
    QCOMPARE(caixas.quantidade(), 1);
    QCOMPARE(caixas.ultima().titulo, titulo);
    QCOMPARE(caixas.ultima().texto, texto);
    QCOMPARE(caixas.ultima().icone, QMessageBox::Question);
    QCOMPARE(caixas.ultima().botoes, QStringList({"&Sim", "&Não"}));
    QCOMPARE(g.pedidos.size(), 1);
    QCOMPARE(g.pedidos.first().sinal, sinal);
    QCOMPARE(g.pedidos.first().solicitante, static_cast<QObject*>(f.tabela));
    QCOMPARE(g.pedidos.first().veioid, 31u);
}

void tst_comandosajustes::senhaCoacao_data()
{
    QTest::addColumn<QString>("senha");
    QTest::addColumn<qint64>("enviada");   // -1: refused
    QTest::newRow("1") << "1" << qint64(1);
    QTest::newRow("65535") << "65535" << qint64(65535);
    QTest::newRow("65536") << "65536" << qint64(-1);
    QTest::newRow("99999") << "99999" << qint64(-1);
}

void tst_comandosajustes::senhaCoacao()
{
    QFETCH(QString, senha);
    QFETCH(qint64, enviada);
    Fixture f;
    f.conf.setPermissaoComando(bit(21));
    f.novo(31, QStringLiteral("AAA0031"));
    f.tabela->setCurrentIndex(f.tabela->model()->index(0, 0));
    Gravador g(f.tabela);
    ModalBoxes caixas;
    Visto visto;
    caixas.aoAbrir([&](QDialog* d) { preencher(d, senha, false, &visto); });
    caixas.responder(QStringLiteral("&Sim"));
    QVERIFY(QMetaObject::invokeMethod(f.tabela, "cmdSetarSenhaCoacao"));
    QCOMPARE(visto.nome, QStringLiteral("dlgSetarSenhaCoacao"));
    QStringList textos;
    for (const ModalBoxes::Caixa& c : caixas.caixas())
        textos << c.texto;
    QVERIFY(textos.contains(QString::fromUtf8("Deseja mesmo setar a senha de coação para o veículo placa AAA0031?")));
    if (enviada < 0) {
        QCOMPARE(g.pedidos.size(), 0);
        QCOMPARE(caixas.ultima().titulo, QString::fromUtf8("Atenção!"));
        QCOMPARE(caixas.ultima().texto, QString::fromUtf8("O valor máximo para a senha de coação é 65535."));
        QCOMPARE(caixas.ultima().icone, QMessageBox::Information);
    } else {
        QCOMPARE(g.pedidos.size(), 1);
        QCOMPARE(g.pedidos.first().sinal, QByteArray("setarSenhaCoacao"));
        QCOMPARE(g.pedidos.first().veioid, 31u);
        QCOMPARE(g.pedidos.first().valor, enviada);
    }
}

// Without its command right each slot shows the refusal alone: no dialog, no question, no request.
void tst_comandosajustes::semDireito_data()
{
    QTest::addColumn<QByteArray>("slot");
    QTest::addColumn<int>("direito");
    QTest::addColumn<QString>("texto");
    const QString negada = QString::fromUtf8("Permissão negada!");
    QTest::newRow("bloqueio gradual sem o bit 0") << QByteArray("cmdBloqueioGradualOn") << 0 << negada;
    QTest::newRow("fuso Kx71") << QByteArray("cmdAjusteFusoHorarioKx71") << 6 << negada;
    QTest::newRow("fuso Wrp8") << QByteArray("cmdAjusteFusoHorarioWrp8") << 6 << negada;
    QTest::newRow("horímetro") << QByteArray("cmdAjusteHorimetro") << 14 << negada;
    QTest::newRow("odômetro") << QByteArray("cmdAjusteHodometro") << 16
                              << QString::fromUtf8("Permissão negada para determinar valor de Odômetro!");
    QTest::newRow("senha de coação") << QByteArray("cmdSetarSenhaCoacao") << 21 << negada;
    QTest::newRow("reset limpando") << QByteArray("cmdResetEstadoAlarme") << 22 << negada;
    QTest::newRow("reset mantendo") << QByteArray("cmdUndoEstadoAlarme") << 23 << negada;
}

void tst_comandosajustes::semDireito()
{
    QFETCH(QByteArray, slot);
    QFETCH(int, direito);
    QFETCH(QString, texto);
    Fixture f;
    f.conf.setPermissaoComando(~uint64_t(0) & ~bit(direito));
    f.novo(31, QStringLiteral("AAA0031"));
    f.tabela->setCurrentIndex(f.tabela->model()->index(0, 0));
    Gravador g(f.tabela);
    ModalBoxes caixas;
    caixas.responder(QStringLiteral("&Sim"));
    QVERIFY(QMetaObject::invokeMethod(f.tabela, slot.constData()));
    QCOMPARE(caixas.quantidade(), 1);
    QCOMPARE(caixas.ultima().classe, QStringLiteral("QMessageBox"));
    QCOMPARE(caixas.ultima().titulo, QString::fromUtf8("Restrição"));
    QCOMPARE(caixas.ultima().texto, texto);
    QCOMPARE(caixas.ultima().icone, QMessageBox::Critical);
    QCOMPARE(g.pedidos.size(), 0);
}

// "&Cancelar", Esc or "&Não" send nothing and show nothing more.
void tst_comandosajustes::cancelados_data()
{
    QTest::addColumn<QByteArray>("slot");
    QTest::addColumn<QString>("como");   // "botao", "esc" or the question's button
    for (const char* s : {"cmdAjusteFusoHorarioKx71", "cmdAjusteFusoHorarioWrp8", "cmdAjusteHorimetro",
                          "cmdAjusteHodometro", "cmdSetarSenhaCoacao"}) {
        QTest::addRow("%s, Cancelar", s) << QByteArray(s) << "botao";
        QTest::addRow("%s, Esc", s) << QByteArray(s) << "esc";
    }
    for (const char* s : {"cmdBloqueioGradualOn", "cmdResetEstadoAlarme", "cmdUndoEstadoAlarme"})
        QTest::addRow("%s, Não", s) << QByteArray(s) << QString::fromUtf8("&Não");
}

void tst_comandosajustes::cancelados()
{
    QFETCH(QByteArray, slot);
    QFETCH(QString, como);
    Fixture f;
    f.conf.setPermissaoComando(~uint64_t(0));
    f.novo(31, QStringLiteral("AAA0031"));
    f.tabela->setCurrentIndex(f.tabela->model()->index(0, 0));
    Gravador g(f.tabela);
    ModalBoxes caixas;
    Visto visto;
    int dialogos = 0;
    if (como == QLatin1String("botao")) {
        caixas.aoAbrir([&](QDialog* d) {
            ++dialogos;
            preencher(d, QStringLiteral("7"), true, &visto);
        });
    } else if (como == QLatin1String("esc")) {
        caixas.aoAbrir([&](QDialog* d) {
            ++dialogos;
            QTest::keyClick(d, Qt::Key_Escape);
        });
    } else {
        caixas.responder(como);
    }
    QVERIFY(QMetaObject::invokeMethod(f.tabela, slot.constData()));
    QTRY_COMPARE(caixas.pendentes(), 0);
    if (como.startsWith(QLatin1Char('&')))
        QCOMPARE(caixas.quantidade(), 1);
    else
        QCOMPARE(dialogos, 1);
    QCOMPARE(g.pedidos.size(), 0);
}

// With no vehicle (no current row, no menu) nothing is asked and nothing is sent.
void tst_comandosajustes::semVeiculo_data()
{
    QTest::addColumn<QByteArray>("slot");
    for (const char* s : {"cmdBloqueioGradualOn", "cmdAjusteFusoHorarioKx71", "cmdAjusteFusoHorarioWrp8",
                          "cmdAjusteHorimetro", "cmdAjusteHodometro", "cmdSetarSenhaCoacao", "cmdResetEstadoAlarme",
                          "cmdUndoEstadoAlarme"})
        QTest::newRow(s) << QByteArray(s);
}

void tst_comandosajustes::semVeiculo()
{
    QFETCH(QByteArray, slot);
    Fixture f;
    f.conf.setPermissaoComando(~uint64_t(0));
    f.novo(31, QStringLiteral("AAA0031"));
    QCOMPARE(f.tabela->currentRow(), -1);
    Gravador g(f.tabela);
    ModalBoxes caixas;
    QVERIFY(QMetaObject::invokeMethod(f.tabela, slot.constData()));
    QCOMPARE(caixas.quantidade(), 0);
    QCOMPARE(g.pedidos.size(), 0);
}

// The row changes while the dialog is open: the time zone, hour meter and odometer read the
// vehicle once accepted; the duress password keeps the one it started with.
void tst_comandosajustes::veiculoDuranteDialogo_data()
{
    QTest::addColumn<QByteArray>("slot");
    QTest::addColumn<QString>("entrada");
    QTest::addColumn<uint>("veiculo");
    QTest::newRow("fuso") << QByteArray("cmdAjusteFusoHorarioKx71") << "GMT" << 32u;
    QTest::newRow("horímetro") << QByteArray("cmdAjusteHorimetro") << "60" << 32u;
    QTest::newRow("odômetro") << QByteArray("cmdAjusteHodometro") << "100000" << 32u;
    QTest::newRow("senha de coação") << QByteArray("cmdSetarSenhaCoacao") << "4321" << 31u;
}

void tst_comandosajustes::veiculoDuranteDialogo()
{
    QFETCH(QByteArray, slot);
    QFETCH(QString, entrada);
    QFETCH(uint, veiculo);
    Fixture f;
    f.conf.setPermissaoComando(~uint64_t(0));
    f.novo(31, QStringLiteral("AAA0031"));
    f.novo(32, QStringLiteral("AAA0032"));
    const auto escolher = [&f](uint32_t veioid) {
        for (int v = 0; v < f.tabela->model()->rowCount(); ++v) {
            f.tabela->setCurrentIndex(f.tabela->model()->index(v, 0));
            if (f.tabela->getVeioidAtual() == veioid)
                return;
        }
    };
    escolher(31);
    QCOMPARE(f.tabela->getVeioidAtual(), 31u);
    Gravador g(f.tabela);
    ModalBoxes caixas;
    Visto visto;
    caixas.aoAbrir([&](QDialog* d) {
        escolher(32);
        preencher(d, entrada, false, &visto);
    });
    caixas.responder(QStringLiteral("&Sim"));
    QVERIFY(QMetaObject::invokeMethod(f.tabela, slot.constData()));
    QCOMPARE(f.tabela->getVeioidAtual(), 32u);
    QCOMPARE(g.pedidos.size(), 1);
    QCOMPARE(g.pedidos.first().veioid, veiculo);
}

// Each entry of the vehicle menu reaches its slot, and works on the menu's vehicle.
void tst_comandosajustes::entradasDoMenu_data()
{
    QTest::addColumn<QByteArray>("entrada");
    QTest::addColumn<QString>("resposta");   // for the question, or the dialog's entry
    QTest::addColumn<QByteArray>("sinal");
    QTest::newRow("actBloqueioGradualOn") << QByteArray("actBloqueioGradualOn") << "&Sim"
                                          << QByteArray("bloquearGradual");
    QTest::newRow("actAjusteFusoHorarioKx71") << QByteArray("actAjusteFusoHorarioKx71") << "GMT+1"
                                              << QByteArray("fusoHorarioKx71");
    QTest::newRow("actAjusteFusoHorarioWrp8") << QByteArray("actAjusteFusoHorarioWrp8") << "GMT+1"
                                              << QByteArray("fusoHorarioWrp8");
    QTest::newRow("actAjusteHorimetro") << QByteArray("actAjusteHorimetro") << "10" << QByteArray("setHorimetro");
    QTest::newRow("actAjusteHodometro") << QByteArray("actAjusteHodometro") << "10" << QByteArray("setHodometro");
    QTest::newRow("actSetarSenhaCoacao") << QByteArray("actSetarSenhaCoacao") << "10"
                                         << QByteArray("setarSenhaCoacao");
    QTest::newRow("actResetEstadoAlarme") << QByteArray("actResetEstadoAlarme") << "&Sim"
                                          << QByteArray("resetarEstadoAlarme");
    QTest::newRow("actUndoEstadoAlarme") << QByteArray("actUndoEstadoAlarme") << "&Sim"
                                         << QByteArray("undoEstadoAlarme");
}

void tst_comandosajustes::entradasDoMenu()
{
    QFETCH(QByteArray, entrada);
    QFETCH(QString, resposta);
    QFETCH(QByteArray, sinal);
    Fixture f;
    f.conf.setPermissaoComando(~uint64_t(0));
    f.novo(31, QStringLiteral("AAA0031"));
    f.novo(32, QStringLiteral("AAA0032"));
    f.tabela->setCurrentIndex(f.tabela->model()->index(0, 0));
    const uint32_t outro = f.tabela->getVeioidAtual() == 31 ? 32 : 31;
    QAction* acao = f.tabela->montarMenuFuncoes(outro)->findChild<QAction*>(QLatin1String(entrada));
    QVERIFY(acao);
    Gravador g(f.tabela);
    ModalBoxes caixas;
    Visto visto;
    caixas.aoAbrir([&](QDialog* d) { preencher(d, resposta, false, &visto); });
    caixas.responder(QStringLiteral("&Sim"));
    acao->trigger();
    QCOMPARE(g.pedidos.size(), 1);
    QCOMPARE(g.pedidos.first().sinal, sinal);
    QCOMPARE(g.pedidos.first().veioid, outro);
}

Sessao* tst_comandosajustes::sessaoIniciada()
{
    if (!sessao) {
        sessao.reset(new Sessao);
        if (!sessao->iniciar()) {
            sessao.reset();
            return nullptr;
        }
    }
    sessao->estacao->conf.setPermissaoComando(~uint64_t(0));
    sessao->servico.limparQuadros();
    return sessao.get();
}

// Against the test service, through the vehicle menu: the frame each command writes.
void tst_comandosajustes::quadrosGravados_data()
{
    QTest::addColumn<quint32>("veiculo");
    QTest::addColumn<QByteArray>("entrada");
    QTest::addColumn<QString>("resposta");
    QTest::addColumn<int>("codigo");
    QTest::addColumn<QString>("quadro");   // V: the vehicle id
    QTest::addColumn<bool>("conferirLog");

    const quint32 generico = 9001, kx71 = 9002;
    QTest::newRow("Kx71 GMT-3") << kx71 << QByteArray("actAjusteFusoHorarioKx71") << "GMT-3" << 159
                                << "43 9F 00 tt tt 02 00 04 00 V 01 04 00 FD FF FF FF" << false;
    QTest::newRow("Wrp8 GMT-3") << kx71 << QByteArray("actAjusteFusoHorarioWrp8") << "GMT-3" << 359
                                << "43 67 01 tt tt 02 00 04 00 V 01 04 00 FD FF FF FF" << false;
    QTest::newRow("odômetro 123.456,7, modelo 1") << kx71 << QByteArray("actAjusteHodometro") << "1234567" << 157
                                                  << "43 9D 00 tt tt 02 00 04 00 V 01 04 00 87 D6 12 00" << false;
    QTest::newRow("horímetro 0") << generico << QByteArray("actAjusteHorimetro") << "0" << 156
                                 << "43 9C 00 tt tt 02 00 04 00 V 01 04 00 00 00 00 00" << false;
    QTest::newRow("horímetro 5256000") << generico << QByteArray("actAjusteHorimetro") << "5256000" << 156
                                       << "43 9C 00 tt tt 02 00 04 00 V 01 04 00 40 33 50 00" << false;
    QTest::newRow("senha de coação 65535") << kx71 << QByteArray("actSetarSenhaCoacao") << "65535" << 225
                                           << "43 E1 00 tt tt 02 00 04 00 V 01 02 00 FF FF" << false;
    QTest::newRow("senha de coação fora do log") << kx71 << QByteArray("actSetarSenhaCoacao") << "48271" << 225
                                                 << "43 E1 00 tt tt 02 00 04 00 V 01 02 00 8F BC" << true;
    QTest::newRow("bloqueio gradual") << generico << QByteArray("actBloqueioGradualOn") << "&Sim" << 158
                                      << "43 9E 00 tt tt 01 00 04 00 V" << false;
    QTest::newRow("reset limpando") << kx71 << QByteArray("actResetEstadoAlarme") << "&Sim" << 223
                                    << "43 DF 00 tt tt 01 00 04 00 V" << false;
    QTest::newRow("reset mantendo") << kx71 << QByteArray("actUndoEstadoAlarme") << "&Sim" << 224
                                    << "43 E0 00 tt tt 01 00 04 00 V" << false;
}

void tst_comandosajustes::quadrosGravados()
{
    QFETCH(quint32, veiculo);
    QFETCH(QByteArray, entrada);
    QFETCH(QString, resposta);
    QFETCH(int, codigo);
    QFETCH(QString, quadro);
    QFETCH(bool, conferirLog);
    Sessao* s = sessaoIniciada();
    QVERIFY(s);
    QTemporaryDir pasta;
    const QString arquivoLog = pasta.filePath(QStringLiteral("debug.log"));
    if (conferirLog)
        sdebug.iniciaDebug(1 | 2 | 4 | 8 | 16 | 32, arquivoLog);
    QAction* acao = s->monitor->montarMenuFuncoes(veiculo)->findChild<QAction*>(QLatin1String(entrada));
    QVERIFY(acao);
    ModalBoxes caixas;
    Visto visto;
    caixas.aoAbrir([&](QDialog* d) { preencher(d, resposta, false, &visto); });
    caixas.responder(QStringLiteral("&Sim"));
    acao->trigger();
    Quadro q;
    const bool recebido = s->servico.esperarQuadro('C', codigo, 10000, &q);
    sdebug.iniciaDebug(0, QString());
    QVERIFY(recebido);
    const QString modelo = QString(quadro).replace(QLatin1Char('V'), hexVeiculo(veiculo));
    QCOMPARE(QString::fromLatin1(q.bruto.toHex(' ')), QString::fromLatin1(quadroHex(modelo, q.ticket).toHex(' ')));
    if (conferirLog) {
        QFile log(arquivoLog);
        QVERIFY(log.open(QIODevice::ReadOnly));
        const QByteArray texto = log.readAll();
        QVERIFY(texto.contains("setarSenhaCoacao"));
        QVERIFY(!texto.contains("48271"));
    }
}

// 65536 is refused before anything reaches the service.
void tst_comandosajustes::senhaAcimaDoLimiteNaoEnviada()
{
    Sessao* s = sessaoIniciada();
    QVERIFY(s);
    QAction* acao = s->monitor->montarMenuFuncoes(9002)->findChild<QAction*>(QStringLiteral("actSetarSenhaCoacao"));
    QVERIFY(acao);
    ModalBoxes caixas;
    Visto visto;
    caixas.aoAbrir([&](QDialog* d) { preencher(d, QStringLiteral("65536"), false, &visto); });
    caixas.responder(QStringLiteral("&Sim"));
    acao->trigger();
    QCOMPARE(caixas.ultima().texto, QString::fromUtf8("O valor máximo para a senha de coação é 65535."));
    QCOMPARE(s->codigosAteBarreira(), QList<int>());
}

QTEST_MAIN(tst_comandosajustes)
#include "tst_comandosajustes.moc"
