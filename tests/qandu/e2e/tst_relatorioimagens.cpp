// The image report and the password change against the test service, wired as the main
// window wires them: the exact request frames and what each answer does.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTextEdit>
#include <QtTest>

#include "core/sdebug.h"
#include "estacao.h"
#include "modalboxes.h"
#include "reports/frmrelatorioimagens.h"
#include "reports/frmsenha.h"
#include "tempsettings.h"

static TempSettings configuracoes;

using testservice::Quadro;

namespace {

const QString LOGIN = QStringLiteral("op");
const QString SENHA = QStringLiteral("velha1");
const uint32_t VEIOID = 1234;
const uint32_t PONTO_CONHECIDO = 500;
const uint32_t PONTO_NOVO = 987654;

QByteArray hex(const char* texto)
{
    return QByteArray::fromHex(QByteArray(texto).replace(' ', ""));
}

// The frame as written, with the two ticket bytes taken out.
QByteArray semTicket(const Quadro& q)
{
    return q.bruto.left(3) + q.bruto.mid(5);
}

QByteArray lista()
{
    const QString linha = QStringLiteral(
        "<linha><data val=\"%1\"/><ignicao val=\"1\"/><velocidade val=\"50\"/><uf val=\"SP\"/><cidade val=\"Santos\"/>"
        "<ponto_ref id=\"%2\" distancia=\"2500\" angulo=\"90\"/><cameras val=\"1\"/><imagemok val=\"%3\"/>"
        "<imagemref val=\"%4\"/></linha>");
    return ("lixo<lista><qtde val=\"2\"/>" + linha.arg("2024-01-10 08:30:00").arg(PONTO_CONHECIDO).arg(1).arg(55)
            + linha.arg("2024-01-10 09:30:00").arg(PONTO_NOVO).arg(0).arg(56) + "</lista>")
        .toLatin1();
}

QLineEdit* campoSenha(frmSenha& d, const char* rotulo)
{
    for (QLabel* l : d.findChildren<QLabel*>())
        if (l->text() == QString::fromUtf8(rotulo))
            return qobject_cast<QLineEdit*>(l->buddy());
    return nullptr;
}

} // namespace

class tst_relatorioimagens : public QObject
{
    Q_OBJECT

    std::unique_ptr<testservice::ServicoTeste> servico;
    std::unique_ptr<Estacao> estacao;
    std::unique_ptr<frmRelatorioImagens> janela;

    int contar(quint16 codigo) const { return servico->quadros('C', codigo).size(); }

private slots:
    void initTestCase()
    {
        qRegisterMetaType<uint8_t>("uint8_t");
        qRegisterMetaType<uint16_t>("uint16_t");
        qRegisterMetaType<uint32_t>("uint32_t");
        servico.reset(new testservice::ServicoTeste);
        servico->setLogin(LOGIN);
        servico->setSenha(SENHA);
        servico->setVeiculos(4);
        QVERIFY(servico->iniciar());
        servico->setListaImagens(lista());
        servico->setNomePonto(PONTO_NOVO, QStringLiteral("Posto Novo"));
        estacao.reset(new Estacao(servico->porta()));
        QVERIFY(estacao->logar(LOGIN, SENHA));
        QVERIFY(estacao->esperarFim(60000));
        QVERIFY(!estacao->erro);
        estacao->conf.nomesPontosReferencia.insert(PONTO_CONHECIDO, QStringLiteral("Base"));

        janela.reset(new frmRelatorioImagens(nullptr, &estacao->conf));
        tcpClient* t = &estacao->principal;
        comandos* c = &estacao->cmd;
        frmRelatorioImagens* j = janela.get();
        connect(j, &frmRelatorioImagens::getUltimaImagem, t, &tcpClient::getUltimaImagem);
        connect(j, &frmRelatorioImagens::getListaPosImagem, t, &tcpClient::getListaPosImagem);
        connect(j, &frmRelatorioImagens::getPontoReferencia, t, &tcpClient::getPontoReferencia);
        connect(j, &frmRelatorioImagens::requisitarImagem, t, &tcpClient::requisitarImagem);
        connect(c, &comandos::getUltimaImagemOk, j, &frmRelatorioImagens::getUltimaImagemOk);
        connect(c, &comandos::getListaPosImagemOk, j, &frmRelatorioImagens::getListaPosImagemOk);
        connect(c, &comandos::getPontoReferenciaOk, j, &frmRelatorioImagens::getPontoReferenciaOk);
        connect(c, &comandos::requisistarImagemOk, j, &frmRelatorioImagens::requisistarImagemOk);
        janela->setInformacoes(VEIOID);
        janela->show();
    }

    void cleanupTestCase()
    {
        janela.reset();
        estacao.reset();
        servico.reset();
    }

    // The search asks first; then row 0 (known point, image not yet fetched) asks for the image
    // twice and shows it.
    void busca()
    {
        janela->dtedtInicio->setDateTime(QDateTime(QDate(2024, 1, 10), QTime(8, 0)));
        janela->dtedtFim->setDateTime(QDateTime(QDate(2024, 1, 10), QTime(18, 0)));
        janela->spbQtde->setValue(10);
        servico->limparQuadros();
        ModalBoxes modais;
        modais.responder(QStringLiteral("&Sim"));
        janela->btnBuscar->click();
        QCOMPARE(modais.ultima().titulo, QStringLiteral("Busca de Imagens"));
        QCOMPARE(modais.ultima().texto, QStringLiteral("Tem certeza que deseja efetuar esta busca\nData Inicio: "
                                                       "10/01/2024 08:00:00\nData Final: 10/01/2024 18:00:00\n"
                                                       "Quantidade: 10"));
        Quadro q;
        QVERIFY(servico->esperarQuadro('C', 163, 5000, &q));
        QCOMPARE(semTicket(q), hex("43 A3 00  04 00  04 00 D2 04 00 00"
                                   "  01 13 00 32 30 32 34 2D 30 31 2D 31 30 20 30 38 3A 30 30 3A 30 30"
                                   "  02 13 00 32 30 32 34 2D 30 31 2D 31 30 20 31 38 3A 30 30 3A 30 30"
                                   "  03 04 00 0A 00 00 00"));
        QTRY_COMPARE(janela->tblwArquivos->rowCount(), 2);
        QVERIFY(servico->esperarQuadro('C', 144, 5000, &q));
        QCOMPARE(semTicket(q), hex("43 90 00  02 00  04 00 D2 04 00 00  01 04 00 37 00 00 00"));
        QVERIFY(servico->esperarQuadro('C', 144, 5000, &q));
        QCOMPARE(contar(112), 0);
        QTRY_COMPARE(janela->lblImagem->pixmap(Qt::ReturnByValue).size(),
                     QSize(testservice::ServicoTeste::LARGURA_IMAGEM, testservice::ServicoTeste::ALTURA_IMAGEM));
        QVERIFY(janela->tedtInformacao->toPlainText().contains(QStringLiteral("2.50 km E de Base")));
    }

    // A point not yet named: only 112 goes out; the panel follows its answer.
    void pontoNovo()
    {
        servico->limparQuadros();
        janela->btnPosterior->click();
        Quadro q;
        QVERIFY(servico->esperarQuadro('C', 112, 5000, &q));
        QCOMPARE(semTicket(q), hex("43 70 00  01 00  04 00 06 12 0F 00"));
        QTRY_VERIFY(janela->tedtInformacao->toPlainText().contains(QStringLiteral("2.50 km E de Posto Novo")));
        QCOMPARE(estacao->conf.nomesPontosReferencia.value(PONTO_NOVO), QStringLiteral("Posto Novo"));
        QCOMPARE(contar(144), 0);
        QCOMPARE(contar(145), 0);
        // Chosen again, the row now offers the request to the vehicle.
        janela->tblwArquivos->setCurrentCell(0, 0);
        janela->tblwArquivos->setCurrentCell(1, 0);
        QCOMPARE(janela->btnSalvarRecuperar->text(), QStringLiteral("Requisitar Imagem"));
        QCOMPARE(contar(112), 1);
    }

    void requisicao_data()
    {
        QTest::addColumn<int>("resposta");
        QTest::addColumn<QString>("caixa");
        QTest::newRow("0") << 0 << QString::fromUtf8("A imagem foi pedida, mas ainda não está disponí\u00advel no servidor.");
        QTest::newRow("2") << 2 << QStringLiteral("Imagem requisitada!");
        QTest::newRow("9") << 9 << QStringLiteral("Resposta desconhecida. Tente novamente!");
        QTest::newRow("1") << 1 << QString();
    }
    void requisicao()
    {
        QFETCH(int, resposta);
        QFETCH(QString, caixa);
        janela->tblwArquivos->setCurrentCell(1, 0);
        servico->setRespostaRequisicaoImagem(quint8(resposta));
        servico->limparQuadros();
        ModalBoxes modais;
        modais.responder(QStringLiteral("&Sim"));
        janela->btnSalvarRecuperar->click();
        QCOMPARE(modais.caixas().value(0).texto, QStringLiteral("Tem certeza que deseja requisitar esta imagem?"));
        Quadro q;
        QVERIFY(servico->esperarQuadro('C', 145, 5000, &q));
        QCOMPARE(semTicket(q), hex("43 91 00  07 00  04 00 D2 04 00 00  01 04 00 38 00 00 00"
                                   "  02 01 00 01 03 01 00 01 04 01 00 01 05 01 00 05 06 01 00 01"));
        if (caixa.isEmpty()) {
            QVERIFY(servico->esperarQuadro('C', 144, 5000, &q));
            QCOMPARE(semTicket(q), hex("43 90 00  02 00  04 00 D2 04 00 00  01 04 00 38 00 00 00"));
            return;
        }
        QVERIFY(modais.esperar(2));
        QCOMPARE(modais.ultima().titulo, QStringLiteral("Resposta da requisição"));
        QCOMPARE(modais.ultima().texto, caixa);
        QCOMPARE(contar(144), 0);
    }

    // A valid change goes out as typed; once the service took it, the session's password is the
    // new one, so a second change starts from it. No password reaches the debug log.
    void alteracaoDeSenha()
    {
        frmSenha d(nullptr, &estacao->conf);
        connect(&d, qOverload<QObject*, QString, QString>(&frmSenha::alterarSenha), &estacao->principal,
                &tcpClient::alterarSenha);
        connect(&estacao->cmd, &comandos::comandoAceito, &d, &frmSenha::comandoAceito);
        QSignalSpy aceitos(&estacao->cmd, &comandos::comandoAceito);
        QSignalSpy recusados(&estacao->cmd, &comandos::comandoRecusado);
        QTemporaryDir pasta;
        const QString log = pasta.filePath(QStringLiteral("debug.log"));
        sdebug.iniciaDebug(0xFF & ~SDebug::Tela, log);
        auto trocar = [&](const QString& atual, const QString& nova) {
            d.show();
            campoSenha(d, "&Senha atual:")->setText(atual);
            campoSenha(d, "&Nova senha:")->setText(nova);
            campoSenha(d, "&Repita a nova senha:")->setText(nova);
            for (QPushButton* b : d.findChildren<QPushButton*>())
                if (b->text() == QStringLiteral("&Ok"))
                    b->click();
        };
        servico->limparQuadros();
        ModalBoxes modais;
        trocar(QStringLiteral("velha1"), QStringLiteral("nova12"));
        Quadro q;
        QVERIFY(servico->esperarQuadro('C', 60, 5000, &q));
        QCOMPARE(semTicket(q), hex("43 3C 00  02 00  06 00 76 65 6C 68 61 31  01 06 00 6E 6F 76 61 31 32"));
        QTRY_COMPARE(aceitos.size(), 1);
        QCOMPARE(estacao->conf.getSenha(), QStringLiteral("nova12"));

        trocar(QStringLiteral("nova12"), QStringLiteral("nova123"));
        QCOMPARE(modais.quantidade(), 0);
        QTRY_COMPARE(aceitos.size(), 2);
        QCOMPARE(estacao->conf.getSenha(), QStringLiteral("nova123"));

        // The service refuses a current password that is not the session's.
        estacao->principal.alterarSenha(nullptr, QStringLiteral("velha1"), QStringLiteral("outra1"));
        QTRY_COMPARE(recusados.size(), 1);
        QCOMPARE(estacao->conf.getSenha(), QStringLiteral("nova123"));
        sdebug.iniciaDebug(0, QString());
        QFile arquivo(log);
        QVERIFY(arquivo.open(QIODevice::ReadOnly));
        const QByteArray texto = arquivo.readAll();
        QVERIFY(texto.contains("alterarSenha"));
        for (const char* segredo : {"velha1", "nova12", "outra1"})
            QVERIFY2(!texto.contains(segredo), segredo);
    }
};

QTEST_MAIN(tst_relatorioimagens)
#include "tst_relatorioimagens.moc"
