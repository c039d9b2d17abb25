// Requests that the principal connection refuses before anything is written, as the
// operator meets them in the main window: one "Comando não enviado" box for each, the
// icon colours changed at once are put back, and the multiple KML import lists the
// routes it could not send and why. The connection is open to a loopback peer.
#include <QtTest>
#include <QComboBox>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>

#include "../link/loopback.h"
#include "admin/frmcadlogin.h"
#include "geo/frmcadrota.h"
#include "janela_apoio.h"
#include "map/frmconfigurariconeveiculo.h"
#include "map/smapa.h"
#include "tempsettings.h"

static TempSettings tempSettings;

namespace {

const QString TAMANHO = QStringLiteral("O comando é grande demais para um pedido ao servidor.");

dadosVeiculo veiculo(uint32_t id, uint8_t cor)
{
    return dadosVeiculo(id, 1, QStringLiteral("PLA%1").arg(id), QStringLiteral("Cavalo 6x2"), QStringLiteral("Branco"),
                        QString(), 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                        QString(), QString(), QString(), QString(), QString(), QString(), QString(), 0, 0, 0, 0, cor,
                        QStringLiteral("2024-01-01 00:00:00"), 0, 0);
}

// The text of a "Comando não enviado" box as the main window shows it.
QString aviso(const QString& motivo, const QString& comando)
{
    return QStringLiteral("<html><body><font size=\"4\">") + motivo
           + QStringLiteral(" O comando não foi enviado: <br>") + comando + QStringLiteral("</font></body></html>");
}

QList<ModalBoxes::Caixa> mensagens(const ModalBoxes& caixas)
{
    QList<ModalBoxes::Caixa> r;
    for (const ModalBoxes::Caixa& c : caixas.caixas())
        if (c.classe == QLatin1String("QMessageBox"))
            r << c;
    return r;
}

// The main window with its principal connection open to a loopback peer.
struct JanelaLigada : Janela
{
    JanelaLigada()
    {
        w->getTcpPrincipal()->setServPorta(QStringLiteral("127.0.0.1"), srv.porta());
        ligada = conectarEsperando(w->getTcpPrincipal()) && srv.aceitar();
    }
    PontaServidor srv;
    bool ligada = false;
};

} // namespace

class tst_frmmainnaoenviados : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { qRegisterMetaType<uint16_t>("uint16_t"); }

    // A logout record queued behind bytes the service has not taken yet still goes out
    // after the logoff, which does not wait for it: the connection writes what it holds
    // and then closes.
    void logoffNaoEspera()
    {
        JanelaLigada j;
        QVERIFY(j.ligada);
        tcpClient* t = j.w->getTcpPrincipal();
        // The peer stops reading: what the window writes piles up on its side.
        QTcpSocket* par = j.srv.par;
        QObject::disconnect(par, &QTcpSocket::readyRead, nullptr, nullptr);
        par->setReadBufferSize(1);
        const QByteArray lastro(32 * 1024 * 1024, 'x');
        QCOMPARE(t->enviar(lastro.constData(), lastro.size()), qint64(lastro.size()));
        t->registraLogout(j.w.get());
        t->flush();
        QVERIFY(t->bytesToWrite() > 0);
        bool laco = false;
        QTimer::singleShot(0, t, [&] { laco = true; });
        j.w->cancelarLogin(true);
        QVERIFY(!laco);
        QCOMPARE(j.w->getEstadoLogin(), int(frmMain::Deslogado));
        // The peer reads again: everything comes, the record last, then the end.
        QByteArray recebido;
        QObject::connect(par, &QTcpSocket::readyRead, par, [&] { recebido += par->readAll(); });
        par->setReadBufferSize(0);
        recebido += par->readAll();
        QTRY_VERIFY_WITH_TIMEOUT(par->state() == QAbstractSocket::UnconnectedState, 60000);
        recebido += par->readAll();
        QCOMPARE(recebido.size(), lastro.size() + 9);
        QVERIFY(recebido.startsWith(lastro.left(16)));
        const QByteArray registro = recebido.right(9);
        QCOMPARE(paraHex(registro.left(3)), paraHex(hex("43 0F 01")));
        QCOMPARE(paraHex(registro.right(4)), paraHex(hex("01 00 00 00")));
        QCOMPARE(t->state(), QAbstractSocket::UnconnectedState);
        QCOMPARE(j.caixas.quantidade(), 0);
    }

    // "Verde" for 8,190 vehicles does not fit one request: nothing is sent, every vehicle
    // gets its own colour back and the operator reads why.
    void coresDeIconeDevolvidas()
    {
        JanelaLigada j;
        QVERIFY(j.ligada);
        const int n = 8190;
        for (int i = 1; i <= n; ++i) {
            dadosVeiculo v = veiculo(uint32_t(i), uint8_t(i % 11));
            j.conf.insVeiculo(v);
        }
        auto* dialogo = j.w->findChild<frmConfigurarIconeVeiculo*>();
        QVERIFY(dialogo);
        dialogo->carregarVeiculos();
        QCOMPARE(dialogo->lstwVeiculos->count(), n);
        dialogo->lstwVeiculos->selectAll();
        dialogo->cmbIcone->setCurrentIndex(10);
        QCOMPARE(dialogo->cmbIcone->currentText(), QStringLiteral("Verde"));
        dialogo->btnAlterarIcone->click();
        QCOMPARE(j.srv.colher(50), QByteArray());
        const QList<dadosVeiculo> veiculos = j.conf.getVeiculos();
        QCOMPARE(veiculos.size(), n);
        for (const dadosVeiculo& v : veiculos)
            QCOMPARE(v.getVeiCorIcone(), uint8_t(v.getVeioid() % 11));
        QVERIFY(j.caixas.esperar(1, 5000));
        QVERIFY(!j.caixas.esperar(2, 300));
        QCOMPARE(j.caixas.ultima().titulo, QStringLiteral("Comando não enviado"));
        QCOMPARE(j.caixas.ultima().texto, aviso(TAMANHO, QStringLiteral("Resposta de comando não definida")));
        // A list that fits goes out, and the change stays.
        j.caixas.limpar();
        dialogo->carregarVeiculos();
        dialogo->lstwVeiculos->item(0)->setSelected(true);
        const uint32_t escolhido = dialogo->lstwVeiculos->item(0)->data(Qt::UserRole).toUInt();
        dialogo->cmbIcone->setCurrentIndex(10);
        dialogo->btnAlterarIcone->click();
        QVERIFY(j.srv.esperarBytes(5 + 1 + 4 + 3 + 6 + 8));
        QCOMPARE(paraHex(j.srv.colher(20).mid(5, 8)), paraHex(hex("02 00 01 00 06 01 0E 00")));
        QCOMPARE(j.conf.getVeiculo(escolhido).getVeiCorIcone(), uint8_t(6));
    }

    // The login register's vehicle list of 8,190 is refused the same way.
    void associacaoDeLoginGrandeDemais()
    {
        JanelaLigada j;
        QVERIFY(j.ligada);
        QList<uint32_t> ids;
        for (uint32_t i = 1; i <= 8190; ++i)
            ids << i;
        auto* login = j.w->findChild<frmCadLogin*>();
        QVERIFY(login);
        emit login->associarLoginVeiculos(login, 8, ids);
        QCOMPARE(j.srv.colher(50), QByteArray());
        QVERIFY(j.caixas.esperar(1, 5000));
        QVERIFY(!j.caixas.esperar(2, 300));
        QCOMPARE(j.caixas.ultima().titulo, QStringLiteral("Comando não enviado"));
        QCOMPARE(j.caixas.ultima().texto,
                 aviso(TAMANHO, QStringLiteral("Comando de associar login a veí\u00ad" "culos")));
    }

    // A folder whose name does not fit a request: the other route goes out, the import
    // names the one that did not and why, instead of its success box.
    void importacaoListaRotasNaoEnviadas()
    {
        JanelaLigada j;
        QVERIFY(j.ligada);
        QTemporaryDir pasta;
        QVERIFY(pasta.isValid());
        const QString caminho = pasta.filePath(QStringLiteral("rotas.kml"));
        QFile f(caminho);
        QVERIFY(f.open(QIODevice::WriteOnly));
        const QByteArray longo(70000, 'L');
        f.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<kml><Document>"
                "<Folder><name>Curta</name><Placemark><LineString><coordinates>\n"
                "-46.5,-23.5\n-46.25,-23.75\n</coordinates></LineString></Placemark></Folder>"
                "<Folder><name>"
                + longo
                + "</name><Placemark><LineString><coordinates>\n"
                  "-46.5,-23.5\n-46.4,-23.6\n</coordinates></LineString></Placemark></Folder></Document></kml>\n");
        f.close();
        frmCadRota::escolherArquivo = [caminho](QWidget*, const QString&, const QString&, const QString&) {
            return caminho;
        };
        j.caixas.aoAbrir([](QDialog* d) {
            d->findChild<QSpinBox*>(QStringLiteral("spbRaio"))->setValue(100);
            d->findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
        });
        j.w->getMapa()->setEnabled(true);   // as at the end of a login
        frmCadRota* rota = j.w->getMapa()->getCadRota();
        rota->findChild<QPushButton*>(QStringLiteral("btnImportarVarias"))->click();

        // "Curta": 268, radius 100, flag 1, two records of 532 bytes.
        QVERIFY(j.srv.esperarBytes(32 + 2 * 532));
        const QByteArray r = j.srv.colher(50);
        QCOMPARE(r.size(), 32 + 2 * 532);
        QCOMPARE(paraHex(r.left(3)), paraHex(hex("43 0C 01")));
        QCOMPARE(paraHex(r.mid(5, 27)), paraHex(hex("04 00 05 00 43 75 72 74 61 01 04 00 64 00 00 00 02 01 00 01 "
                                                     "03 04 00 28 04 00 00")));
        // The connection's own notice may already follow it.
        QList<ModalBoxes::Caixa> vistas = mensagens(j.caixas);
        QVERIFY(!vistas.isEmpty());
        QCOMPARE(vistas.at(0).titulo, QStringLiteral("Cadastro de Rotas"));
        QCOMPARE(vistas.at(0).icone, QMessageBox::Warning);
        QCOMPARE(vistas.at(0).texto, QStringLiteral("Rotas não enviadas ao servidor:\n\"") + QString(57, 'L')
                                         + QStringLiteral("...\": ") + TAMANHO
                                         + QStringLiteral("\n\nAs demais rotas foram enviadas ao servidor."));
        // And the connection's own notice.
        QVERIFY(j.caixas.esperar(3, 5000));
        vistas = mensagens(j.caixas);
        QCOMPARE(vistas.size(), 2);
        QCOMPARE(vistas.at(1).titulo, QStringLiteral("Comando não enviado"));
        QCOMPARE(vistas.at(1).texto, aviso(TAMANHO, QStringLiteral("Comando de inserção de rota")));
    }
};

QTEST_MAIN(tst_frmmainnaoenviados)
#include "tst_frmmainnaoenviados.moc"
