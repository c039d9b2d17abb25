// The text, image, audio and information commands of the monitor table: the dialog each
// builds, what it sends for the input given, the refusals without the right and the
// cancelled dialogs that send nothing.
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include "../monitor/tst_tabelamonitor_apoio.h"
#include "commands/smenudefuncoes.h"
#include "geo/frmpontoreferencia.h"
#include "modalboxes.h"
#include "widgets/sframeeventoitem.h"
#include "tempsettings.h"

static TempSettings configuracoes;

namespace {

constexpr uint64_t bit(int n) { return uint64_t(1) << n; }

dadosVeiculo comSeriais(uint32_t id, const QString& placa, uint8_t serial0, uint8_t serial1)
{
    return dadosVeiculo(id, 12, placa, QString(), QString(), QString(), 0, 0, serial0, serial1, 0, 0, 0, 0, 0, 0, 0,
                        0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, QString(), QString(), QString(), QString(),
                        QString(), QString(), QString(), 1, 0, 0, 0, 0, QString(), 0, 0);
}

// One request seen: the signal's name and its arguments after the requester.
struct Pedido
{
    QByteArray sinal;
    QObject* solicitante = nullptr;
    QVariantList args;
};

struct Base
{
    Base()
    {
        f.conf.setPermissaoComando(~uint64_t(0));
        f.conf.setPermissaoVisualizacao(~uint64_t(0));
        tabelaMonitor* t = f.tabela;
        QObject::connect(t, &tabelaMonitor::textoLivreTeclado, t, [this](QObject* s, uint32_t v, QString x) {
            pedidos.append({"textoLivreTeclado", s, {v, x}});
        });
        QObject::connect(t, &tabelaMonitor::inserirInformacao, t,
                         [this](QObject* s, uint32_t v, uint8_t tipo, QString x) {
                             pedidos.append({"inserirInformacao", s, {v, int(tipo), x}});
                         });
        QObject::connect(t, &tabelaMonitor::requisitarImagem, t,
                         [this](QObject* s, uint32_t v, uint32_t id, uint8_t n, uint8_t d, uint8_t r, uint8_t c,
                                uint8_t e) {
                             pedidos.append({"requisitarImagem", s, {v, id, int(n), int(d), int(r), int(c), int(e)}});
                         });
        QObject::connect(t, &tabelaMonitor::disparoAudioYmr, t, [this](QObject* s, uint32_t v, uint16_t m) {
            pedidos.append({"disparoAudioYmr", s, {v, int(m)}});
        });
        QObject::connect(t, &tabelaMonitor::trocarRotaVeiculoOperacao, t, [this](QObject* s, uint32_t v, uint32_t r) {
            pedidos.append({"trocarRotaVeiculoOperacao", s, {v, r}});
        });
        QObject::connect(t, &tabelaMonitor::inserirPontoReferencia, t,
                         [this](QObject* s, QString nome, QString descr, double la1, double lo1, double la2,
                                double lo2, QString acao, uint8_t emb) {
                             pedidos.append(
                                 {"inserirPontoReferencia", s, {nome, descr, la1, lo1, la2, lo2, acao, int(emb)}});
                         });
    }

    void mostrar(const dadosVeiculo& v)
    {
        dadosVeiculo c = v;
        f.conf.insVeiculo(c);
        f.tabela->insVeiculo(c);
    }

    bool escolher(uint32_t veioid)
    {
        const int alvo = f.tabela->linhaDoVeiculo(veioid);
        for (int r = 0; alvo >= 0 && r < f.tabela->model()->rowCount(); ++r) {
            f.tabela->setCurrentIndex(f.tabela->model()->index(r, 0));
            if (f.tabela->currentRow() == alvo)
                return true;
        }
        return false;
    }

    bool chamar(const QByteArray& slot) { return QMetaObject::invokeMethod(f.tabela, slot.constData()); }

    Fixture f;
    QList<Pedido> pedidos;
};

// What a dialog showed, read in the handler before it is closed.
struct Visto
{
    QString titulo;
    QString dica;
    QString dicaTexto;
    int maximo = -1;
    QString texto;
    QString contador;
    QStringList itens;
    int minimo = -1;
    QStringList botoes;
};

Visto ler(QDialog* d)
{
    Visto v;
    v.titulo = d->windowTitle();
    v.dica = d->toolTip();
    v.minimo = d->minimumWidth();
    if (auto* l = d->findChild<QLineEdit*>()) {
        v.maximo = l->maxLength();
        v.dicaTexto = l->toolTip();
        v.texto = l->text();
    }
    if (auto* c = d->findChild<QLabel*>(QStringLiteral("lblContadorTextoLivre")))
        v.contador = c->text();
    if (auto* c = d->findChild<QComboBox*>())
        for (int i = 0; i < c->count(); ++i)
            v.itens << c->itemText(i) + QLatin1Char('=') + c->itemData(i).toString();
    for (QPushButton* b : d->findChildren<QPushButton*>())
        v.botoes << b->text() + (b->icon().isNull() ? QString() : QStringLiteral("+"));
    return v;
}

} // namespace

class tst_comandostextos : public QObject
{
    Q_OBJECT

private slots:
    void tecladoLimites_data();
    void tecladoLimites();
    void tecladoValidadorEContador();
    void tecladoVeiculoFixadoNoInicio();
    void kx71Limites_data();
    void kx71Limites();
    void recusasSemDireito_data();
    void recusasSemDireito();
    void cancelarNadaEnvia_data();
    void cancelarNadaEnvia();
    void informacoes_data();
    void informacoes();
    void informacaoTipoDesconhecido();
    void semVeiculo_data();
    void semVeiculo();
    void cameras_data();
    void cameras();
    void audioYmr();
    void rotas();
    void pontoReferenciaCentro_data();
    void pontoReferenciaCentro();
    void pontoReferenciaEnviado();
    void pontoReferenciaSemDireitoDeVisualizacao();
};

void tst_comandostextos::tecladoLimites_data()
{
    QTest::addColumn<int>("serial0");
    QTest::addColumn<int>("serial1");
    QTest::addColumn<int>("limite");
    QTest::newRow("Kx61 na porta 0") << 235 << 0 << 160;
    QTest::newRow("Kx61 só na porta 1") << 0 << 235 << 160;
    QTest::newRow("outros teclados") << 238 << 203 << 125;
}

void tst_comandostextos::tecladoLimites()
{
    QFETCH(int, serial0);
    QFETCH(int, serial1);
    QFETCH(int, limite);
    Base b;
    b.mostrar(comSeriais(51, QStringLiteral("TXT0051"), uint8_t(serial0), uint8_t(serial1)));
    QVERIFY(b.escolher(51));
    ModalBoxes caixas;
    Visto visto;
    QString aceito;
    caixas.aoAbrir([&](QDialog* d) {
        visto = ler(d);
        auto* l = d->findChild<QLineEdit*>(QStringLiteral("ledTextoLivre"));
        if (l) {
            QTest::keyClicks(l, QString(limite + 5, QLatin1Char('a')));
            aceito = l->text();
            QTest::keyClick(l, Qt::Key_Return);
        } else {
            d->reject();
        }
    });
    QVERIFY(b.chamar("cmdTextoLivreTeclado"));
    QCOMPARE(visto.titulo, QStringLiteral("Texto Livre"));
    QCOMPARE(visto.maximo, limite);
    QCOMPARE(visto.dicaTexto, QStringLiteral("Máximo de %1 caracteres").arg(limite));
    QCOMPARE(visto.contador, QStringLiteral("Caracteres: 0"));
    QCOMPARE(visto.botoes, QStringList({"&Ok+", "&Cancelar+"}));
    QCOMPARE(aceito.size(), limite);
    QCOMPARE(b.pedidos.size(), 1);
    QCOMPARE(b.pedidos.at(0).sinal, QByteArray("textoLivreTeclado"));
    QCOMPARE(b.pedidos.at(0).solicitante, static_cast<QObject*>(b.f.tabela));
    QCOMPARE(b.pedidos.at(0).args, QVariantList({51u, aceito}));
}

// Only ASCII letters, digits, blanks and ! ? * . ( ) - _ enter; the counter follows each change;
// the text goes out as typed, blanks at its ends included.
void tst_comandostextos::tecladoValidadorEContador()
{
    Base b;
    b.mostrar(comSeriais(52, QStringLiteral("TXT0052"), 0, 0));
    QVERIFY(b.escolher(52));
    ModalBoxes caixas;
    QStringList contagens;
    QString digitado;
    caixas.aoAbrir([&](QDialog* d) {
        auto* l = d->findChild<QLineEdit*>(QStringLiteral("ledTextoLivre"));
        auto* c = d->findChild<QLabel*>(QStringLiteral("lblContadorTextoLivre"));
        if (l && c) {
            QTest::keyClicks(l, QStringLiteral(" Oi"));
            contagens << c->text();
            QTest::keyClicks(l, QStringLiteral(","));
            QTest::sendKeyEvent(QTest::Click, l, Qt::Key_Eacute, QStringLiteral("é"), Qt::NoModifier);
            contagens << c->text();
            QTest::keyClicks(l, QStringLiteral("!?*.()-_ 9Z "));
            contagens << c->text();
            digitado = l->text();
            QTest::mouseClick(d->findChild<QPushButton*>(QStringLiteral("btnOk")), Qt::LeftButton);
        } else {
            d->reject();
        }
    });
    QVERIFY(b.chamar("cmdTextoLivreTeclado"));
    QCOMPARE(digitado, QStringLiteral(" Oi!?*.()-_ 9Z "));
    QCOMPARE(contagens, QStringList({"Caracteres: 3", "Caracteres: 3", "Caracteres: 15"}));
    QCOMPARE(b.pedidos.size(), 1);
    QCOMPARE(b.pedidos.at(0).args, QVariantList({52u, digitado}));
}

// From the menu of one vehicle while another row is current: the limit and the target are
// both the menu's vehicle.
void tst_comandostextos::tecladoVeiculoFixadoNoInicio()
{
    Base b;
    b.mostrar(comSeriais(53, QStringLiteral("TXT0053"), 235, 0));
    b.mostrar(comSeriais(54, QStringLiteral("TXT0054"), 0, 0));
    sMenuDeFuncoes* menu = b.f.tabela->montarMenuFuncoes(53);
    QAction* entrada = menu->findChild<QAction*>(QStringLiteral("actTextoLivreTeclado"));
    QVERIFY(entrada);
    QVERIFY(b.escolher(54));
    ModalBoxes caixas;
    int maximo = -1;
    caixas.aoAbrir([&](QDialog* d) {
        auto* l = d->findChild<QLineEdit*>(QStringLiteral("ledTextoLivre"));
        maximo = l ? l->maxLength() : -1;
        if (l)
            l->setText(QStringLiteral("ok"));
        // The current row changes while the dialog is open.
        b.escolher(53);
        d->accept();
    });
    entrada->trigger();
    QCOMPARE(maximo, 160);
    QCOMPARE(b.pedidos.size(), 1);
    QCOMPARE(b.pedidos.at(0).args, QVariantList({53u, QStringLiteral("ok")}));
}

void tst_comandostextos::kx71Limites_data()
{
    QTest::addColumn<int>("serial0");
    QTest::addColumn<int>("serial1");
    QTest::addColumn<bool>("curto");
    QTest::newRow("202 só na porta 1") << 0 << 202 << true;
    QTest::newRow("202 na porta 0") << 202 << 224 << true;
    QTest::newRow("224") << 224 << 0 << false;
}

// 243 characters are refused by the 230 limit and sent under the 900 one; line breaks
// go out as U+0001.
void tst_comandostextos::kx71Limites()
{
    QFETCH(int, serial0);
    QFETCH(int, serial1);
    QFETCH(bool, curto);
    Base b;
    b.mostrar(comSeriais(61, QStringLiteral("KXT0061"), uint8_t(serial0), uint8_t(serial1)));
    QVERIFY(b.escolher(61));
    QString linhas;
    for (int i = 0; i < 6; ++i)
        linhas += QString(39, QChar('a' + i)) + QLatin1Char('\n');
    linhas += QStringLiteral("fim");   // 6 * 40 + 3 = 243 characters
    ModalBoxes caixas;
    caixas.aoAbrir([&](QDialog* d) {
        QTimer::singleShot(0, d, [d, linhas] {
            auto* t = d->findChild<QTextEdit*>(QStringLiteral("tedtTextoLivre"));
            if (t)
                t->setPlainText(linhas);
            // A text over the limit is put back as it was, after a box.
            if (t && t->toPlainText() == linhas)
                d->accept();
            else
                d->reject();
        });
    });
    QVERIFY(b.chamar("cmdTextoLivreKx71"));
    QVERIFY(caixas.quantidade() >= 1);
    QCOMPARE(caixas.caixas().first().classe, QStringLiteral("frmTextoLivreKx71"));
    if (curto) {
        QCOMPARE(caixas.quantidade(), 2);
        QCOMPARE(caixas.caixas().at(1).texto, QStringLiteral("Limite de 230 caracteres excedido!"));
        QCOMPARE(b.pedidos.size(), 0);
    } else {
        QCOMPARE(caixas.quantidade(), 1);
        QCOMPARE(b.pedidos.size(), 1);
        QString esperado = linhas;
        esperado.replace(QLatin1Char('\n'), QChar(0x0001));
        QCOMPARE(b.pedidos.at(0).args, QVariantList({61u, esperado}));
    }
}

void tst_comandostextos::recusasSemDireito_data()
{
    QTest::addColumn<QByteArray>("slot");
    QTest::addColumn<int>("bitNecessario");
    QTest::newRow("texto livre teclado") << QByteArray("cmdTextoLivreTeclado") << 5;
    QTest::newRow("texto livre Kx71") << QByteArray("cmdTextoLivreKx71") << 5;
    QTest::newRow("áudio Ymr") << QByteArray("cmdDisparoAudioYmr") << 20;
}

void tst_comandostextos::recusasSemDireito()
{
    QFETCH(QByteArray, slot);
    QFETCH(int, bitNecessario);
    Base b;
    b.f.conf.setPermissaoComando(~uint64_t(0) & ~bit(bitNecessario));
    b.mostrar(comSeriais(55, QStringLiteral("TXT0055"), 235, 0));
    QVERIFY(b.escolher(55));
    ModalBoxes caixas;
    caixas.aoAbrir([](QDialog* d) { d->accept(); });
    QVERIFY(b.chamar(slot));
    QCOMPARE(caixas.quantidade(), 1);
    QCOMPARE(caixas.ultima().titulo, QStringLiteral("Restrição"));
    QCOMPARE(caixas.ultima().texto, QStringLiteral("Permissão negada!"));
    QCOMPARE(caixas.ultima().icone, QMessageBox::Critical);
    QCOMPARE(caixas.pendentes(), 1);   // no dialog opened
    QCOMPARE(b.pedidos.size(), 0);
}

void tst_comandostextos::cancelarNadaEnvia_data()
{
    QTest::addColumn<QByteArray>("slot");
    for (const char* s : {"cmdTextoLivreTeclado", "cmdTextoLivreKx71", "cmdInserirNota1", "cmdInserirNota2",
                          "cmdInserirDescr1", "cmdInserirDescr2", "cmdInserirFrota", "cmdInserirGrupo",
                          "cmdRequisitarImagem", "cmdGravarImagem", "cmdDisparoAudioYmr", "cmdCriarPontoReferencia",
                          "cmdTrocarRotaVeiculoOperacao"})
        QTest::newRow(s) << QByteArray(s);
}

// "&Cancelar" sends nothing and shows nothing more.
void tst_comandostextos::cancelarNadaEnvia()
{
    QFETCH(QByteArray, slot);
    Base b;
    b.f.novo(56, QStringLiteral("TXT0056"));
    QVERIFY(b.escolher(56));
    ModalBoxes caixas;
    caixas.aoAbrir([](QDialog* d) {
        if (auto* c = d->findChild<QPushButton*>(QStringLiteral("btnCancelar")))
            c->click();
        else
            d->reject();
    });
    QVERIFY(b.chamar(slot));
    QCOMPARE(caixas.quantidade(), 1);
    QCOMPARE(caixas.pendentes(), 0);
    QCOMPARE(b.pedidos.size(), 0);
}

void tst_comandostextos::informacoes_data()
{
    QTest::addColumn<QByteArray>("slot");
    QTest::addColumn<int>("tipo");
    QTest::addColumn<QString>("titulo");
    QTest::addColumn<int>("coluna");
    QTest::newRow("nota 1") << QByteArray("cmdInserirNota1") << 0 << "Inserir nota 1" << int(tabelaMonitor::COL_NOTA1);
    QTest::newRow("nota 2") << QByteArray("cmdInserirNota2") << 1 << "Inserir nota 2" << int(tabelaMonitor::COL_NOTA2);
    QTest::newRow("descrição 1") << QByteArray("cmdInserirDescr1") << 2 << "Inserir descrição 1"
                                 << int(tabelaMonitor::COL_DESCR1);
    QTest::newRow("descrição 2") << QByteArray("cmdInserirDescr2") << 3 << "Inserir descrição 2"
                                 << int(tabelaMonitor::COL_DESCR2);
    QTest::newRow("frota") << QByteArray("cmdInserirFrota") << 4 << "Inserir frota" << int(tabelaMonitor::COL_FROTA);
    QTest::newRow("grupo") << QByteArray("cmdInserirGrupo") << 5 << "Inserir grupo" << int(tabelaMonitor::COL_GRUPO);
}

// The cell pre-fills the line edit simplified; the typed text goes out trimmed, its inner
// blanks kept; the cell itself is left as it was.
void tst_comandostextos::informacoes()
{
    QFETCH(QByteArray, slot);
    QFETCH(int, tipo);
    QFETCH(QString, titulo);
    QFETCH(int, coluna);
    Base b;
    b.f.novo(57, QStringLiteral("INF0057"));
    const QString celula = QStringLiteral("  duas   palavras ");
    b.f.tabela->setItem(b.f.tabela->linhaDoVeiculo(57), coluna, CelulaMonitor(celula));
    QVERIFY(b.escolher(57));
    ModalBoxes caixas;
    Visto visto;
    caixas.aoAbrir([&](QDialog* d) {
        visto = ler(d);
        auto* l = d->findChild<QLineEdit*>(QStringLiteral("ledInformacao"));
        if (l) {
            l->setText(QStringLiteral("  novo   texto  "));
            QTest::keyClick(l, Qt::Key_Return);
        } else {
            d->reject();
        }
    });
    QVERIFY(b.chamar(slot));
    QCOMPARE(visto.titulo, titulo);
    QCOMPARE(visto.texto, QStringLiteral("duas palavras"));
    QCOMPARE(visto.maximo, 500);
    QCOMPARE(visto.dicaTexto, QStringLiteral("Máximo de 500 caracteres"));
    QCOMPARE(visto.minimo, 300);
    QCOMPARE(visto.botoes, QStringList({"&Ok+", "&Cancelar+"}));
    QCOMPARE(b.pedidos.size(), 1);
    QCOMPARE(b.pedidos.at(0).sinal, QByteArray("inserirInformacao"));
    QCOMPARE(b.pedidos.at(0).args, QVariantList({57u, tipo, QStringLiteral("novo   texto")}));
    QCOMPARE(b.f.texto(57, coluna), celula);
}

// A kind above 5: no title, an empty start text, sent unchanged; an empty text is sent too.
void tst_comandostextos::informacaoTipoDesconhecido()
{
    Base b;
    b.f.novo(58, QStringLiteral("INF0058"));
    QVERIFY(b.escolher(58));
    ModalBoxes caixas;
    Visto visto;
    caixas.aoAbrir([&](QDialog* d) {
        visto = ler(d);
        d->accept();
    });
    b.f.tabela->cmdInserirInformacao(7);
    QCOMPARE(visto.titulo, QString());
    QCOMPARE(visto.texto, QString());
    QCOMPARE(b.pedidos.size(), 1);
    QCOMPARE(b.pedidos.at(0).args, QVariantList({58u, 7, QString()}));
}

void tst_comandostextos::semVeiculo_data() { cancelarNadaEnvia_data(); }

// No vehicle when the command starts: nothing is asked, nothing sent.
void tst_comandostextos::semVeiculo()
{
    QFETCH(QByteArray, slot);
    Base b;
    b.f.novo(57, QStringLiteral("TXT0057"));
    ModalBoxes caixas;
    caixas.aoAbrir([](QDialog* d) { d->accept(); });
    QVERIFY(b.chamar(slot));
    QCOMPARE(caixas.quantidade(), 0);
    QCOMPARE(b.pedidos.size(), 0);
}

void tst_comandostextos::cameras_data()
{
    QTest::addColumn<QByteArray>("slot");
    QTest::addColumn<QString>("titulo");
    QTest::addColumn<int>("indice");
    QTest::addColumn<int>("camera");
    QTest::addColumn<int>("envio");
    QTest::newRow("requisitar, todas") << QByteArray("cmdRequisitarImagem") << "Requisitar Imagem (GPRS)" << 0 << 5 << 1;
    QTest::newRow("requisitar, câmera 3") << QByteArray("cmdRequisitarImagem") << "Requisitar Imagem (GPRS)" << 3 << 3 << 1;
    QTest::newRow("gravar, câmera 1") << QByteArray("cmdGravarImagem") << QString::fromUtf8("Gravar Imagem (Módulo)") << 1 << 1 << 0;
    QTest::newRow("gravar, câmera 4") << QByteArray("cmdGravarImagem") << QString::fromUtf8("Gravar Imagem (Módulo)") << 4 << 4 << 0;
}

void tst_comandostextos::cameras()
{
    QFETCH(QByteArray, slot);
    QFETCH(QString, titulo);
    QFETCH(int, indice);
    QFETCH(int, camera);
    QFETCH(int, envio);
    Base b;
    b.f.novo(59, QStringLiteral("CAM0059"));
    QVERIFY(b.escolher(59));
    ModalBoxes caixas;
    Visto visto;
    caixas.aoAbrir([&](QDialog* d) {
        visto = ler(d);
        if (auto* c = d->findChild<QComboBox*>(QStringLiteral("cboCameras")))
            c->setCurrentIndex(indice);
        d->findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
    });
    QVERIFY(b.chamar(slot));
    QCOMPARE(visto.titulo, titulo);
    QCOMPARE(visto.dica, QStringLiteral("Selecione a câmera desejada!"));
    QCOMPARE(visto.itens, QStringList({"Todas as câmeras=", "Câmera 1=", "Câmera 2=", "Câmera 3=", "Câmera 4="}));
    QCOMPARE(visto.botoes, QStringList({"&Ok+", "&Cancelar+"}));
    QCOMPARE(b.pedidos.size(), 1);
    QCOMPARE(b.pedidos.at(0).sinal, QByteArray("requisitarImagem"));
    QCOMPARE(b.pedidos.at(0).args, QVariantList({59u, 0u, 1, 1, 1, camera, envio}));
}

// The cached messages in id order, their data the id; an empty list sends 0.
void tst_comandostextos::audioYmr()
{
    Base b;
    b.f.novo(60, QStringLiteral("AUD0060"));
    QVERIFY(b.escolher(60));
    ModalBoxes caixas;
    Visto vazio;
    caixas.aoAbrir([&](QDialog* d) {
        vazio = ler(d);
        d->accept();
    });
    QVERIFY(b.chamar("cmdDisparoAudioYmr"));
    QCOMPARE(vazio.titulo, QStringLiteral("Disparo de áudio Ymr"));
    QCOMPARE(vazio.itens, QStringList());

    b.f.conf.insAudioYmr(30, QStringLiteral("Pare"));
    b.f.conf.insAudioYmr(7, QStringLiteral("Siga"));
    Visto cheio;
    caixas.aoAbrir([&](QDialog* d) {
        cheio = ler(d);
        if (auto* c = d->findChild<QComboBox*>())
            c->setCurrentIndex(1);
        d->accept();
    });
    QVERIFY(b.chamar("cmdDisparoAudioYmr"));
    QCOMPARE(cheio.itens, QStringList({"Siga=7", "Pare=30"}));
    QCOMPARE(b.pedidos.size(), 2);
    QCOMPARE(b.pedidos.at(0).args, QVariantList({60u, 0}));
    QCOMPARE(b.pedidos.at(1).args, QVariantList({60u, 30}));
}

// Routes by upper-case name, the row of column names never offered; an empty list sends 0.
void tst_comandostextos::rotas()
{
    Base b;
    b.f.novo(62, QStringLiteral("ROT0062"));
    QVERIFY(b.escolher(62));
    ModalBoxes caixas;
    caixas.aoAbrir([](QDialog* d) { d->accept(); });
    QVERIFY(b.chamar("cmdTrocarRotaVeiculoOperacao"));
    QCOMPARE(b.pedidos.size(), 1);
    QCOMPARE(b.pedidos.at(0).args, QVariantList({62u, 0u}));

    b.f.conf.insRota(4, QStringLiteral("Zeta"), 100, 0, 2, QStringLiteral("op"));
    b.f.conf.insRota(9, QStringLiteral("beta"), 100, 0, 2, QStringLiteral("op"));
    b.f.conf.insRota(2, QStringLiteral("Alfa"), 100, 0, 2, QStringLiteral("op"));
    Visto visto;
    caixas.aoAbrir([&](QDialog* d) {
        visto = ler(d);
        if (auto* c = d->findChild<QComboBox*>())
            c->setCurrentIndex(1);
        d->accept();
    });
    QVERIFY(b.chamar("cmdTrocarRotaVeiculoOperacao"));
    QCOMPARE(visto.titulo, QStringLiteral("Trocar rota de veículo em operação"));
    QCOMPARE(visto.itens, QStringList({"Alfa=2", "beta=9", "Zeta=4"}));
    QCOMPARE(b.pedidos.size(), 2);
    QCOMPARE(b.pedidos.at(1).sinal, QByteArray("trocarRotaVeiculoOperacao"));
    QCOMPARE(b.pedidos.at(1).args, QVariantList({62u, 9u}));
}

void tst_comandostextos::pontoReferenciaCentro_data()
{
    QTest::addColumn<double>("latitude");
    QTest::addColumn<double>("longitude");
    QTest::addColumn<QStringList>("centro");
    QTest::newRow("sul e oeste") << -23.5 << -46.25 << QStringList({"-23", "30", "0.00", "-46", "15", "0.00"});
    QTest::newRow("entre -1 e 0") << -0.5 << 0.25 << QStringList({"-0", "30", "0.00", "0", "15", "0.00"});
    QTest::newRow("norte e leste") << 1.5125 << 10.0 << QStringList({"1", "30", "45.00", "10", "0", "0.00"});
}

void tst_comandostextos::pontoReferenciaCentro()
{
    QFETCH(double, latitude);
    QFETCH(double, longitude);
    QFETCH(QStringList, centro);
    Base b;
    b.f.novo(63, QStringLiteral("PRF0063"));
    Pos p;
    p.veioid = 63;
    p.latitude = latitude;
    p.longitude = longitude;
    b.f.posicao(p);
    QVERIFY(b.escolher(63));
    ModalBoxes caixas;
    QStringList visto;
    int linhasAcao = -1;
    caixas.aoAbrir([&](QDialog* d) {
        for (const char* n : {"ledLatGrau", "ledLatMinuto", "ledLatSegundo", "ledLongGrau", "ledLongMinuto",
                              "ledLongSegundo"}) {
            auto* l = d->findChild<QLineEdit*>(QLatin1String(n));
            visto << (l ? l->text() : QStringLiteral("<none>"));
        }
        if (auto* j = qobject_cast<frmPontoReferencia*>(d))
            linhasAcao = j->linhasAcao().size();
        d->reject();
    });
    QVERIFY(b.chamar("cmdCriarPontoReferencia"));
    QCOMPARE(visto, centro);
    QCOMPARE(linhasAcao, 1);
    QCOMPARE(b.pedidos.size(), 0);
}

// Accepted: the dialog's name, description, corners, composed action and embarkable flag.
void tst_comandostextos::pontoReferenciaEnviado()
{
    Base b;
    b.f.novo(64, QStringLiteral("PRF0064"));
    Pos p;
    p.veioid = 64;
    p.latitude = -23.5;
    p.longitude = -46.25;
    b.f.posicao(p);
    b.f.conf.insAtuador(dadosAtuador(240, QStringLiteral("Sirene"), 'A', 1));
    QVERIFY(b.escolher(64));
    ModalBoxes caixas;
    QString acao;
    caixas.aoAbrir([&](QDialog* d) {
        auto* j = qobject_cast<frmPontoReferencia*>(d);
        if (!j || j->linhasAcao().isEmpty()) {
            d->reject();
            return;
        }
        j->setNome(QStringLiteral("Base"));
        j->setDescricao(QStringLiteral("Pátio"));
        j->setEmbarcavel(true);
        sFrameEventoItem* linha = j->linhasAcao().first();
        if (linha->cboEvento->count() > 1) {
            linha->cboEvento->setCurrentIndex(1);
            linha->cboEventoAtivado(1);
        }
        QTimer::singleShot(0, d, &QDialog::accept);
    });
    QVERIFY(b.chamar("cmdCriarPontoReferencia"));
    QCOMPARE(caixas.quantidade(), 1);
    QCOMPARE(b.pedidos.size(), 1);
    const QVariantList a = b.pedidos.at(0).args;
    QCOMPARE(b.pedidos.at(0).solicitante, static_cast<QObject*>(b.f.tabela));
    QCOMPARE(a.at(0).toString(), QStringLiteral("Base"));
    QCOMPARE(a.at(1).toString(), QStringLiteral("Pátio"));
    for (int i = 2; i <= 5; ++i)
        QVERIFY2(qAbs(a.at(i).toDouble() - (i % 2 == 0 ? -23.5 : -46.25)) < 1e-5, qPrintable(a.at(i).toString()));
    QVERIFY(!a.at(6).toString().trimmed().isEmpty());
    QCOMPARE(a.at(7).toInt(), 1);
}

// Without view right 6 the refusal comes first and no dialog opens.
void tst_comandostextos::pontoReferenciaSemDireitoDeVisualizacao()
{
    Base b;
    b.f.conf.setPermissaoVisualizacao(~uint64_t(0) & ~bit(6));
    b.f.novo(65, QStringLiteral("PRF0065"));
    QVERIFY(b.escolher(65));
    ModalBoxes caixas;
    caixas.aoAbrir([](QDialog* d) { d->accept(); });
    QVERIFY(b.chamar("cmdCriarPontoReferencia"));
    QCOMPARE(caixas.quantidade(), 1);
    QCOMPARE(caixas.ultima().titulo, QStringLiteral("Restrição"));
    QCOMPARE(caixas.pendentes(), 1);
    QCOMPARE(b.pedidos.size(), 0);
}

QTEST_MAIN(tst_comandostextos)
#include "tst_comandostextos.moc"
