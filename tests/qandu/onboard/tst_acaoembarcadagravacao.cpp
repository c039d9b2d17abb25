// The generic embedded action register's save as the link ends it: Salvar waits, saying why,
// while the answer is awaited; a refusal or a lost connection ends the wait with the edit
// kept, to save again.
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtTest>

#include "../link/respostas_apoio.h"
#include "core/dadosatuador.h"
#include "modalboxes.h"
#include "onboard/frmcadacaoembarcada.h"
#include "tempsettings.h"
#include "widgets/esperagravacao.h"
#include "widgets/sframeeventoitem.h"

static TempSettings configuracoes;

namespace {

QByteArray le16(uint16_t v)
{
    QByteArray b;
    b.append(char(v & 0xFF)).append(char(v >> 8));
    return b;
}

QByteArray recusa(uint16_t codigo, uint16_t ticket, const QByteArray& texto)
{
    return QByteArray("N") + le16(codigo) + le16(ticket) + le16(1) + le16(uint16_t(texto.size())) + texto;
}

void escolher(QVBoxLayout* l, int id, int estado)
{
    auto* e = qobject_cast<sFrameEventoItem*>(l->itemAt(0)->widget());
    QVERIFY(e);
    const int i = e->cboEvento->findData(QString::number(id));
    QVERIFY(i >= 0);
    e->cboEvento->setCurrentIndex(i);
    e->cboEventoAtivado(i);
    e->cboOperador->setCurrentIndex(estado);
}

} // namespace

class tst_acaoembarcadagravacao : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { qRegisterMetaType<uint32_t>("uint32_t"); }

    void fimDaEspera_data()
    {
        QTest::addColumn<bool>("caiu");
        QTest::newRow("recusada") << false;
        QTest::newRow("conexão caiu") << true;
    }
    void fimDaEspera()
    {
        QFETCH(bool, caiu);
        Ligacao l;
        l.conf.setPermissaoVisualizacao(~uint64_t(0));
        QVERIFY(l.conf.iniciarBd().isEmpty());
        QVERIFY(l.conectar());
        l.conf.insAtuador(dadosAtuador(12, QStringLiteral("Porta"), 'E', 1));
        l.conf.insAtuador(dadosAtuador(100, QStringLiteral("Sirene"), 'S', 1));
        ModalBoxes caixas;
        frmCadAcaoEmbarcada f(nullptr, &l.conf);
        QObject::connect(&f, &frmCadAcaoEmbarcada::insAcaoEmbarcada, l.cliente, &tcpClient::insAcaoEmbarcada);
        f.btnAdicionar->click();
        f.edtNome->setText(QStringLiteral("Acao"));
        escolher(f.layoutEventos(0), 12, 1);
        escolher(f.layoutAcoes(0), 100, 1);
        f.btnSalvar->click();
        const uint16_t ticket = uint16_t(l.conf.quantidadeComandos() - 1);
        QCOMPARE(l.conf.getComando(ticket).comando, 86u);
        QVERIFY(!f.btnSalvar->isEnabled());
        QCOMPARE(f.btnSalvar->toolTip(), esperaGravacao::texto());
        QVERIFY(l.srv.esperarBytes(1));
        if (caiu)
            QVERIFY(l.cair());
        else
            l.srv.escrever(recusa(86, ticket, "negado"));
        QTRY_VERIFY_WITH_TIMEOUT(f.btnSalvar->isEnabled(), 15000);
        QVERIFY(f.btnSalvar->toolTip() != esperaGravacao::texto());
        QCOMPARE(f.edtNome->text(), QStringLiteral("Acao"));
        l.conf.finalizarBd();
    }
};

QTEST_MAIN(tst_acaoembarcadagravacao)
#include "tst_acaoembarcadagravacao.moc"
