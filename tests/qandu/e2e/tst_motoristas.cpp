// The driver register, driver groups and group membership through the main window, logged
// in against the test service offscreen: the exact requests, the save of a new driver as
// one block written by hand, the password road, and the group and membership changes.
#include <QAction>
#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QElapsedTimer>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <memory>

#include "state/cliconf.h"
#include "core/sdebug.h"
#include "drivers/frmassociarmotoristasgrupos.h"
#include "drivers/frmcadgrpmotorista.h"
#include "drivers/frmcadgrupoedit.h"
#include "drivers/frmcadmotorista.h"
#include "drivers/frmmotorista.h"
#include "link/comandos.h"
#include "mainwindow/frmlogin.h"
#include "mainwindow/frmmain.h"
#include "modalboxes.h"
#include "tempsettings.h"
#include "testservice.h"

static TempSettings tempSettings;

using testservice::Quadro;
using testservice::TipoConexao;

namespace {

const QString LOGIN = QStringLiteral("operador");
const QString SENHA = QStringLiteral("s3nha-motoristas");
constexpr quint64 BIT_MOTORISTAS = quint64(1) << 21;

struct Estacao
{
    explicit Estacao(quint64 permissoes, bool gerenciadora = false)
    {
        servico.setVeiculos(12);
        servico.setSemente(5);
        servico.setLogin(LOGIN);
        servico.setSenha(SENHA);
        servico.setPermissoes(permissoes, 0, 0);
        servico.setLoginGerenciadora(gerenciadora);
    }
    bool iniciar()
    {
        if (!servico.iniciar())
            return false;
        QSettings s(QStringLiteral("Vorlak"), QStringLiteral("qandu"));
        s.clear();
        s.setValue(QStringLiteral("janConfig/servidor"), QStringLiteral("127.0.0.1"));
        s.setValue(QStringLiteral("janConfig/porta"), servico.porta());
        s.setValue(QStringLiteral("janLogin/login"), LOGIN);
        s.setValue(QStringLiteral("janLogin/usuario"), QStringLiteral("Operador"));
        caixas.aoAbrir([](QDialog* d) {
            auto* login = qobject_cast<frmLogin*>(d);
            QVERIFY(login);
            QTest::keyClicks(login->getCampoSenha(), SENHA);
            QTimer::singleShot(0, login, [login] { QTest::keyClick(login->getCampoSenha(), Qt::Key_Return); });
        });
        w.reset(new frmMain(&conf, qApp, nullptr, Qt::WindowFlags()));
        cadastro = w->findChild<frmCadMotorista*>();
        lista = cadastro->findChild<QListWidget*>(QStringLiteral("lstwMotoristas"));
        return true;
    }
    // Logged in, and the login's own driver request answered.
    bool logado()
    {
        // The login's end asks for the driver groups (207) last: wait for it before frames are cleared.
        return QTest::qWaitFor([this] { return w->getEstadoLogin() == int(frmMain::Logado); }, 60000)
               && servico.esperarQuadro('C', 207, 20000)
               && QTest::qWaitFor([this] { return conf.getMotoristas(false).size() == servico.frota().motoristas.size(); },
                                  10000);
    }
    QList<int> codigos(const QList<int>& so) const
    {
        QList<int> r;
        for (int c : codigos())
            if (so.contains(c))
                r << c;
        return r;
    }
    QString texto() const
    {
        QStringList t;
        for (int c : codigos())
            t << QString::number(c);
        return t.join(QLatin1Char(' '));
    }
    QAction* acao(const QString& texto) const
    {
        for (QAction* a : w->findChildren<QAction*>())
            if (a->text() == texto)
                return a;
        return nullptr;
    }
    QList<int> codigos() const
    {
        QList<int> r;
        for (const Quadro& q : servico.quadros('C'))
            if (q.tipoConexao == TipoConexao::Principal && q.codigo != 0)
                r << q.codigo;
        return r;
    }
    // The register opened from its action, shown on its list answer.
    bool abrirCadastro()
    {
        acao(QStringLiteral("&Motorista"))->trigger();
        return QTest::qWaitFor([this] { return cadastro->isVisible(); }, 10000)
               && servico.esperarQuadro('C', 317, 10000);
    }
    // A click on the row, as the operator picks it.
    void clicarLinha(int l) const
    {
        QListWidgetItem* item = lista->item(l);
        lista->scrollToItem(item);
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, Qt::NoModifier, lista->visualItemRect(item).center());
    }
    // Two rows of drivers, neither generic, such that the first three letters of the second
    // (the filter) hide the first.
    QPair<int, int> doisMotoristas() const
    {
        for (int a = 0; a < lista->count(); ++a)
            for (int b = 0; b < lista->count(); ++b) {
                const QString ta = lista->item(a)->text();
                const QString tb = lista->item(b)->text();
                const QString f = tb.left(3);
                if (a != b && !ta.startsWith('*') && !tb.startsWith('*') && f.size() == 3
                    && !ta.startsWith(f, Qt::CaseInsensitive) && !ta.endsWith(f, Qt::CaseInsensitive))
                    return {a, b};
            }
        return {-1, -1};
    }
    int linha(const QString& texto) const
    {
        for (int i = 0; i < lista->count(); ++i)
            if (lista->item(i)->text() == texto)
                return i;
        return -1;
    }

    testservice::ServicoTeste servico;
    ModalBoxes caixas;
    cliConf conf;
    std::unique_ptr<frmMain> w;
    frmCadMotorista* cadastro = nullptr;
    QListWidget* lista = nullptr;
};

// The requests of the login's end may still arrive: the expected ones follow each other.
bool emSequencia(const QList<int>& codigos, const QList<int>& esperados)
{
    for (int i = 0; i + esperados.size() <= codigos.size(); ++i)
        if (codigos.mid(i, esperados.size()) == esperados && i + esperados.size() == codigos.size())
            return true;
    return false;
}

template <typename T>
T* filho(QObject* pai, const char* nome)
{
    T* w = pai->findChild<T*>(QLatin1String(nome));
    if (!w)
        qWarning("missing %s", nome);
    return w;
}

// Every debug level on, written to a file of its own; the text read back at the end.
struct LogCompleto
{
    LogCompleto() { sdebug.iniciaDebug(0xFF & ~SDebug::Tela, pasta.filePath(QStringLiteral("debug.log"))); }
    ~LogCompleto() { sdebug.iniciaDebug(0, QString()); }
    QString texto()
    {
        QFile f(pasta.filePath(QStringLiteral("debug.log")));
        return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString();
    }
    QTemporaryDir pasta;
};

} // namespace

class tst_motoristas : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { qRegisterMetaType<uint16_t>("uint16_t"); }

    void listaComPermissao()
    {
        Estacao e(BIT_MOTORISTAS);
        QVERIFY(e.iniciar());
        QVERIFY(e.logado());
        e.servico.limparQuadros();
        QVERIFY(e.abrirCadastro());
        // Requests of the login's end may still arrive: only the register's are looked at.
        QVERIFY2(emSequencia(e.codigos({206, 207, 316, 317}), {206, 207, 316, 317}), qPrintable(e.texto()));

        // Actives only, sorted; the generic driver marked.
        QStringList esperados;
        QString generico;
        for (const testservice::MotoristaFrota& m : e.servico.frota().motoristas) {
            if (!m.motodt_invalidacao.isEmpty())
                continue;
            const QString texto = (m.motogenerico ? QStringLiteral("*") : QString()) + m.motonome.simplified();
            esperados << texto;
            if (m.motogenerico)
                generico = texto;
        }
        std::sort(esperados.begin(), esperados.end());
        QStringList textos;
        for (int i = 0; i < e.lista->count(); ++i) {
            textos << e.lista->item(i)->text();
            QCOMPARE(e.lista->item(i)->toolTip(),
                     e.lista->item(i)->text() == generico ? QStringLiteral("Motorista Genérico") : QString());
        }
        QCOMPARE(textos, esperados);
        QVERIFY(!generico.isEmpty());
        QVERIFY(e.linha(generico) >= 0);

        // Inactives on their own radio button, asked again.
        e.servico.limparQuadros();
        QTest::mouseClick(filho<QRadioButton>(e.cadastro, "rbInativo"), Qt::LeftButton);
        QVERIFY(e.servico.esperarQuadro('C', 317, 10000));
        for (int i = 0; i < e.lista->count(); ++i)
            QVERIFY(!esperados.contains(e.lista->item(i)->text()));
    }

    void semPermissao()
    {
        Estacao e(0);
        QVERIFY(e.iniciar());
        QVERIFY(e.logado());
        e.servico.limparQuadros();
        e.caixas.limpar();
        e.acao(QStringLiteral("&Motorista"))->trigger();
        QVERIFY(e.caixas.esperar(1, 5000));
        QCOMPARE(e.caixas.ultima().titulo, QStringLiteral("Restrição de acesso"));
        QCOMPARE(e.caixas.ultima().texto, QStringLiteral("Permissão negada!"));
        QVERIFY(!e.cadastro->isVisible());
        // The login itself asks for the groups: the register's own requests are absent.
        for (int codigo : {206, 316})
            QVERIFY(!e.codigos().contains(codigo));
    }

    void novoMotoristaBrasileiro()
    {
        Estacao e(BIT_MOTORISTAS);
        QVERIFY(e.iniciar());
        QVERIFY(e.logado());
        QVERIFY(e.abrirCadastro());

        QTemporaryDir pasta;
        const QString arquivo = pasta.filePath(QStringLiteral("foto.jpg"));
        QImage imagem(120, 90, QImage::Format_RGB32);
        imagem.fill(Qt::darkGreen);
        QVERIFY(imagem.save(arquivo, "JPG"));
        frmMotorista::escolherArquivo = [arquivo](QWidget*, const QString&, const QString&, const QString&) {
            return arquivo;
        };
        const testservice::FilialCadastro filial = e.servico.cadastrosAdmin().filiais.at(2);
        const QDate hoje = QDate::currentDate();
        e.caixas.aoAbrir([&](QDialog* d) {
            QVERIFY(qobject_cast<frmMotorista*>(d));
            filho<QLineEdit>(d, "ledNome")->setText(QStringLiteral("Joao da Silva"));
            filho<QComboBox>(d, "cmbTpFunc")->setCurrentIndex(3);
            filho<QDateEdit>(d, "dedtDtContratacao")->setDate(QDate(2024, 1, 2));
            filho<QComboBox>(d, "cmbPais")->setCurrentIndex(1);
            filho<QComboBox>(d, "cmbTpDocBr")->setCurrentIndex(2);
            QTest::keyClicks(filho<QLineEdit>(d, "ledNumDocBr"), QStringLiteral("52998224725"));
            auto* filiais = filho<QComboBox>(d, "cmbFilial");
            filiais->setCurrentIndex(filiais->findData(QString::number(filial.filioid)));
            filho<QLineEdit>(d, "ledtLogin")->setText(QStringLiteral("123456"));
            filho<QLineEdit>(d, "ledtSenha")->setText(QStringLiteral("47613"));
            filho<QLineEdit>(d, "ledtConfSenha")->setText(QStringLiteral("47613"));
            QTest::mouseClick(filho<QPushButton>(d, "btnLoadImagem"), Qt::LeftButton);
            QTimer::singleShot(0, d, [d] { QTest::mouseClick(filho<QPushButton>(d, "btnSalvar"), Qt::LeftButton); });
        });
        e.servico.limparQuadros();
        LogCompleto log;
        QTest::mouseClick(filho<QPushButton>(e.cadastro, "btnAdicionar"), Qt::LeftButton);
        Quadro q;
        QVERIFY(e.servico.esperarQuadro('C', 314, 10000, &q));
        frmMotorista::escolherArquivo = nullptr;

        // Written from the request's parameter list, field by field.
        testservice::Bloco esperado;
        esperado.u32(0).texto(QStringLiteral("Joao da Silva")).u8('F').texto(QStringLiteral("2024-01-02")).u8('F')
            .texto(QStringLiteral("52998224725")).texto(QString()).texto(hoje.toString(QStringLiteral("yyyy-MM-dd")))
            .texto(QStringLiteral("() -")).texto(QStringLiteral("() -")).u32(filial.filioid).u32(0).u64(0)
            .u32(123456).u32(47613).u32(quint32(q.bloco.valor(16).size())).bytes(QByteArray()).u8(0).u32(1).u32(0);
        QCOMPARE(q.bloco.quantidade(), 20);
        for (int i = 0; i < 20; ++i) {
            if (i == 16)
                continue;
            QVERIFY2(q.bloco.valor(quint8(i)) == esperado.valor(quint8(i)), qPrintable(QString::number(i)));
        }
        QImage enviada;
        QVERIFY(enviada.loadFromData(q.bloco.valor(16), "JPG"));
        QCOMPARE(enviada.size(), QSize(120, 90));

        QTRY_COMPARE_WITH_TIMEOUT(e.servico.quadros('C', 316).size(), 2, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(e.linha(QStringLiteral("Joao da Silva")) >= 0, 10000);
        const QString linhas = log.texto();
        QVERIFY(linhas.contains(QStringLiteral("salvar")));
        QVERIFY(!linhas.contains(QStringLiteral("47613")));
        QVERIFY(!linhas.contains(QStringLiteral("52998224725")));
    }

    void mostrarSenha()
    {
        Estacao e(BIT_MOTORISTAS);
        QVERIFY(e.iniciar());
        QVERIFY(e.logado());
        QVERIFY(e.abrirCadastro());
        const testservice::MotoristaFrota* alvo = nullptr;
        // The second driver's photo bytes are no picture: a later one.
        const auto& motoristas = e.servico.frota().motoristas;
        for (int i = 2; i < motoristas.size() && !alvo; ++i)
            if (!motoristas.at(i).motogenerico && motoristas.at(i).motodt_invalidacao.isEmpty())
                alvo = &motoristas.at(i);
        QVERIFY(alvo);
        const quint32 motoid = alvo->motoid;
        const QString nome = alvo->motonome;
        // A password no other figure of the session shares.
        testservice::DetalheMotoristaCadastro detalhe;
        detalhe.motochave = QStringLiteral("11144477735");
        detalhe.motosenha = 58213;
        e.servico.cadastrosAdmin().detalhesMotoristas.insert(motoid, detalhe);
        LogCompleto log;
        const int l = e.linha(nome.simplified());
        QVERIFY(l >= 0);
        e.lista->setCurrentRow(l);
        e.caixas.aoAbrir([](QDialog* d) {
            QTimer::singleShot(0, d, [d] { QTest::mouseClick(filho<QPushButton>(d, "btnSenhaMotorista"), Qt::LeftButton); });
        });
        e.caixas.limpar();
        e.servico.limparQuadros();
        QTest::mouseClick(filho<QPushButton>(e.cadastro, "btnEditar"), Qt::LeftButton);
        Quadro q;
        QVERIFY(e.servico.esperarQuadro('C', 216, 10000, &q));
        QCOMPARE(q.bloco.lerU32(0), motoid);
        QTRY_COMPARE_WITH_TIMEOUT(e.caixas.ultima().titulo, QStringLiteral("Mostrar Senha do motorista"), 10000);
        const quint32 senha = e.servico.cadastrosAdmin().detalhesMotoristas.value(motoid).motosenha;
        QCOMPARE(e.caixas.ultima().titulo, QStringLiteral("Mostrar Senha do motorista"));
        QCOMPARE(e.caixas.ultima().texto, QStringLiteral("O motorista %1 possui a senha %2").arg(nome).arg(senha));

        // Shown once; another requester's acceptance shows nothing.
        const int vistas = e.caixas.quantidade();
        e.w->comandoAceito(216, e.conf.novoComando(216, QVariant(motoid), e.w.get()));
        e.w->comandoAceito(216, q.ticket);
        QCOMPARE(e.caixas.quantidade(), vistas);
        QVERIFY(log.texto().contains(QStringLiteral("getDetalheMotoristaOk")));
        QVERIFY(!log.texto().contains(QStringLiteral("58213")));
    }

    // A stored photo whose bytes are no picture: the form opens with the other data and says so,
    // and a save without a new photo sends the stored bytes back unchanged.
    void fotoIlegivel()
    {
        Estacao e(BIT_MOTORISTAS);
        QVERIFY(e.iniciar());
        QVERIFY(e.logado());
        QVERIFY(e.abrirCadastro());
        const testservice::MotoristaFrota alvo = e.servico.frota().motoristas.at(1);
        const QByteArray gravada = e.servico.cadastrosAdmin().fotos.value(alvo.motoid);
        QVERIFY(!gravada.isEmpty());
        QVERIFY(QImage::fromData(gravada).isNull());
        testservice::DetalheMotoristaCadastro detalhe;
        detalhe.motochave = QStringLiteral("11144477735");
        detalhe.motosenha = 4321;
        for (const testservice::FilialCadastro& f : e.servico.cadastrosAdmin().filiais)
            if (f.filiclioid == alvo.motoclioid && detalhe.motofilioid == 0)
                detalhe.motofilioid = f.filioid;
        e.servico.cadastrosAdmin().detalhesMotoristas.insert(alvo.motoid, detalhe);
        const int l = e.linha(alvo.motonome.simplified());
        QVERIFY(l >= 0);
        e.lista->setCurrentRow(l);
        bool aberto = false;
        QString nome, aviso;
        e.caixas.aoAbrir([&](QDialog* d) {
            aberto = qobject_cast<frmMotorista*>(d) != nullptr;
            nome = filho<QLineEdit>(d, "ledNome")->text();
            aviso = filho<QLabel>(d, "lblImagem")->text();
            QTimer::singleShot(0, d, [d] { QTest::mouseClick(filho<QPushButton>(d, "btnSalvar"), Qt::LeftButton); });
        });
        e.caixas.limpar();
        e.servico.limparQuadros();
        QTest::mouseClick(filho<QPushButton>(e.cadastro, "btnEditar"), Qt::LeftButton);
        QVERIFY(e.servico.esperarQuadro('C', 315, 10000));
        // The message boxes shown; the form itself is no message.
        auto mensagens = [&e] {
            QStringList textos;
            for (const ModalBoxes::Caixa& c : e.caixas.caixas())
                if (c.classe == QLatin1String("QMessageBox"))
                    textos << c.texto;
            return textos;
        };
        QTRY_VERIFY_WITH_TIMEOUT(aberto || !mensagens().isEmpty(), 10000);
        QCOMPARE(mensagens(), QStringList());
        QVERIFY(aberto);
        QCOMPARE(nome, alvo.motonome);
        QCOMPARE(aviso, QString::fromUtf8("Não foi possível ler a foto gravada do motorista."));
        Quadro q;
        QVERIFY(e.servico.esperarQuadro('C', 314, 10000, &q));
        QCOMPARE(q.bloco.lerU32(0), alvo.motoid);
        QCOMPARE(q.bloco.lerU32(15), quint32(gravada.size()));
        QCOMPARE(q.bloco.valor(16), gravada);
        QCOMPARE(mensagens(), QStringList());
    }

    void ocultoForaDeAlcance_data()
    {
        QTest::addColumn<QString>("botao");
        QTest::addColumn<QString>("texto");
        QTest::newRow("excluir") << "btnExcluir" << "Motorista deve ser informado!";
        QTest::newRow("editar") << "btnEditar" << QString::fromUtf8("Motorista deve ser informado para edição!");
        QTest::newRow("duplicar") << "btnDuplicar" << "Motorista deve ser informado para duplicar!";
    }

    // A driver picked, then a filter typed that hides it: the buttons find no driver and ask
    // for none; a driver picked among those shown is the one the delete question names.
    void ocultoForaDeAlcance()
    {
        QFETCH(QString, botao);
        QFETCH(QString, texto);
        Estacao e(BIT_MOTORISTAS);
        QVERIFY(e.iniciar());
        QVERIFY(e.logado());
        QVERIFY(e.abrirCadastro());
        const QPair<int, int> par = e.doisMotoristas();
        QVERIFY(par.first >= 0);
        QListWidgetItem* oculto = e.lista->item(par.first);
        QListWidgetItem* visivel = e.lista->item(par.second);
        e.clicarLinha(par.first);
        QCOMPARE(e.lista->currentItem(), oculto);
        filho<QLineEdit>(e.cadastro, "ledFiltroNome")->setText(visivel->text().left(3));
        QVERIFY(oculto->isHidden() && !visivel->isHidden());
        const bool ocultoSolto = !oculto->isSelected() && e.lista->currentItem() != oculto;

        e.caixas.limpar();
        e.servico.limparQuadros();
        QTest::mouseClick(filho<QPushButton>(e.cadastro, botao.toLatin1().constData()), Qt::LeftButton);
        QCOMPARE(e.caixas.quantidade(), 1);
        QCOMPARE(e.caixas.ultima().titulo, QString::fromUtf8("Motorista não selecionado"));
        QCOMPARE(e.caixas.ultima().texto, texto);

        if (botao == QLatin1String("btnExcluir")) {
            e.clicarLinha(e.lista->row(visivel));
            e.caixas.responder(QString::fromUtf8("&Não"));
            QTest::mouseClick(filho<QPushButton>(e.cadastro, "btnExcluir"), Qt::LeftButton);
            QCOMPARE(e.caixas.quantidade(), 2);
            QCOMPARE(e.caixas.ultima().titulo, QStringLiteral("Excluir Motorista"));
            const QString pergunta = QStringLiteral("Tem certeza que deseja excluir o cadastro do motorista \"%1\"?");
            QCOMPARE(e.caixas.ultima().texto, pergunta.arg(visivel->text()));
        }
        // A list request made now goes after anything the buttons sent.
        QTest::mouseClick(filho<QRadioButton>(e.cadastro, "rbAtivo"), Qt::LeftButton);
        QVERIFY(e.servico.esperarQuadro('C', 316, 10000));
        QVERIFY2(e.codigos({205, 315}).isEmpty(), qPrintable(e.texto()));
        // Nor selected nor current once hidden.
        QVERIFY(ocultoSolto);
    }

    // Two drivers deleted in a row while the list answer is slow: the first delete's list
    // answer arrives under the second question and empties the list; "&Sim" still sends the
    // delete of the driver the question named, and the program goes on.
    void exclusaoSobListaNova()
    {
        Estacao e(BIT_MOTORISTAS);
        QVERIFY(e.iniciar());
        QVERIFY(e.logado());
        QVERIFY(e.abrirCadastro());
        const QPair<int, int> par = e.doisMotoristas();
        QVERIFY(par.first >= 0);
        const quint32 primeiro = e.lista->item(par.first)->data(Qt::UserRole).toUInt();
        const quint32 segundo = e.lista->item(par.second)->data(Qt::UserRole).toUInt();
        const QString nomeSegundo = e.lista->item(par.second)->text();
        QSignalSpy listas(e.w->getComandos(), &comandos::getListaMotoristasOk);
        e.servico.limparQuadros();
        e.servico.reter(316);

        e.clicarLinha(par.first);
        e.caixas.responder(QStringLiteral("&Sim"));
        QTest::mouseClick(filho<QPushButton>(e.cadastro, "btnExcluir"), Qt::LeftButton);
        QVERIFY(e.servico.esperarQuadro('C', 316, 10000));
        QCOMPARE(e.servico.retidas(316), 1);
        QCOMPARE(listas.count(), 0);

        // The second question stays open until the held list answer has been taken.
        e.clicarLinha(e.linha(nomeSegundo));
        bool liberada = false;
        e.caixas.segurar([&] {
            if (!liberada)
                liberada = e.servico.liberar(316) == 1;
            return listas.count() > 0;
        });
        e.caixas.responder(QStringLiteral("&Sim"));
        QTest::mouseClick(filho<QPushButton>(e.cadastro, "btnExcluir"), Qt::LeftButton);
        QVERIFY(liberada);
        QCOMPARE(listas.count(), 1);
        QCOMPARE(e.caixas.ultima().texto,
                 QStringLiteral("Tem certeza que deseja excluir o cadastro do motorista \"%1\"?").arg(nomeSegundo));
        QTRY_COMPARE_WITH_TIMEOUT(e.servico.quadros('C', 316).size(), 2, 10000);
        QList<quint32> excluidos;
        for (const Quadro& q : e.servico.quadros('C', 205))
            excluidos << q.bloco.lerU32(0);
        QCOMPARE(excluidos, (QList<quint32>{primeiro, segundo}));
        // The list shows what the service holds afterwards.
        QTRY_COMPARE_WITH_TIMEOUT(listas.count(), 2, 10000);
        QVERIFY(e.linha(nomeSegundo) < 0);
        QVERIFY(e.cadastro->isVisible());
    }

    // A delete takes the driver out of the cache only once the service accepts it: while the
    // answer is awaited, and after a refusal, every window still reads it there. The list
    // answer, whose driver refresh (317) would hide it, is held meanwhile.
    void exclusaoNoCache_data()
    {
        QTest::addColumn<bool>("recusar");
        QTest::newRow("aceita") << false;
        QTest::newRow("recusada") << true;
    }
    void exclusaoNoCache()
    {
        QFETCH(bool, recusar);
        Estacao e(BIT_MOTORISTAS);
        QVERIFY(e.iniciar());
        QVERIFY(e.logado());
        // The driver refresh the opening asks (317) is in before the delete.
        QSignalSpy gravados(&e.conf, &cliConf::motoristasGravados);
        QVERIFY(e.abrirCadastro());
        QTRY_VERIFY_WITH_TIMEOUT(!gravados.isEmpty(), 10000);
        const int linha = e.doisMotoristas().first;
        QVERIFY(linha >= 0);
        const QString id = e.lista->item(linha)->data(Qt::UserRole).toString();
        const auto noCache = [&e, id] {
            for (const QStringList& m : e.conf.getMotoristas(false))
                if (m.value(0) == id)
                    return true;
            return false;
        };
        QVERIFY(noCache());
        if (recusar)
            e.servico.enfileirarResposta(205, testservice::Resposta::nack(QStringLiteral("Falha")));
        e.servico.reter(205);
        e.servico.reter(316);
        QSignalSpy aceitos(e.w->getComandos(), &comandos::comandoAceito);
        QSignalSpy recusados(e.w->getComandos(), &comandos::comandoRecusado);
        e.clicarLinha(linha);
        e.caixas.responder(QStringLiteral("&Sim"));
        QTest::mouseClick(filho<QPushButton>(e.cadastro, "btnExcluir"), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(e.servico.retidas(205), 1, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(e.servico.retidas(316), 1, 10000);
        QCOMPARE(e.servico.quadros('C', 205).last().bloco.lerU32(0), id.toUInt());
        QVERIFY(noCache());

        QCOMPARE(e.servico.liberar(205), 1);
        const auto respondido = [](const QSignalSpy& spy) {
            for (const QList<QVariant>& a : spy)
                if (a.at(0).toUInt() == 205u)
                    return true;
            return false;
        };
        QTRY_VERIFY_WITH_TIMEOUT(respondido(recusar ? recusados : aceitos), 10000);
        QCOMPARE(noCache(), recusar);
        QCOMPARE(e.servico.liberar(316), 1);
    }

    void gruposDeMotoristas()
    {
        Estacao e(BIT_MOTORISTAS, true);
        QVERIFY(e.iniciar());
        QVERIFY(e.logado());
        frmCadGrupoEdit::relogio = [] { return QDateTime(QDate(2025, 6, 7), QTime(8, 9, 47)); };
        auto* grupos = e.w->findChild<frmCadGrpMotorista*>();
        e.servico.limparQuadros();
        e.acao(QStringLiteral("&Grupo de Motoristas"))->trigger();
        QVERIFY(e.servico.esperarQuadro('C', 207, 10000));
        QTRY_VERIFY_WITH_TIMEOUT(grupos->ui->lstwGrupos->count() > 0, 10000);
        for (int i = 0; i < grupos->ui->lstwGrupos->count(); ++i)
            QVERIFY(!grupos->ui->lstwGrupos->item(i)->text().startsWith(QStringLiteral("Antigos")));

        const quint32 cliente = e.servico.frota().clientes.at(1).clioid;
        e.caixas.aoAbrir([cliente](QDialog* d) {
            auto* c = filho<QComboBox>(d, "cbClientes");
            c->setCurrentIndex(c->findData(cliente));
            QTest::keyClicks(filho<QLineEdit>(d, "ledGrupo"), QStringLiteral("Motoristas SP"));
            QTimer::singleShot(0, d, [d] { QTest::mouseClick(filho<QPushButton>(d, "btnSalvar"), Qt::LeftButton); });
        });
        e.servico.limparQuadros();
        QTest::mouseClick(grupos->ui->btnAdicionar, Qt::LeftButton);
        QVERIFY(e.servico.esperarQuadro('C', 207, 10000));
        QCOMPARE(e.codigos({437, 207}), (QList<int>{437, 207}));
        const Quadro novo = e.servico.quadros('C', 437).first();
        QCOMPARE(novo.bloco.lerU32(0), cliente);
        QCOMPARE(novo.bloco.lerU32(1), 0u);
        QCOMPARE(novo.bloco.lerTexto(2), QStringLiteral("Motoristas SP"));
        QCOMPARE(novo.bloco.lerTexto(3), QStringLiteral("2025-06-07 08:09:00"));
        QTRY_VERIFY_WITH_TIMEOUT(!grupos->ui->lstwGrupos->findItems(QStringLiteral("Motoristas SP"), Qt::MatchExactly).isEmpty(), 10000);

        // Delete: the group request on opening, the delete only after "&Sim"; the group's own customer.
        const testservice::GrupoMotoristaCadastro alvo = e.servico.cadastrosAdmin().gruposMotoristas.first();
        QListWidgetItem* item = grupos->ui->lstwGrupos->findItems(alvo.mogrnome, Qt::MatchExactly).value(0);
        QVERIFY(item);
        grupos->ui->lstwGrupos->setCurrentItem(item);
        for (const char* resposta : {"&Não", "&Sim"}) {
            e.caixas.responder(QString::fromUtf8(resposta));
            e.caixas.aoAbrir([](QDialog* d) {
                QTimer::singleShot(0, d, [d] { QTest::mouseClick(filho<QPushButton>(d, "btnSalvar"), Qt::LeftButton); });
            });
            e.servico.limparQuadros();
            QTest::mouseClick(grupos->ui->btnExcluir, Qt::LeftButton);
            QVERIFY(e.servico.esperarQuadro('C', 207, 10000));
            const bool sim = QByteArray(resposta) == "&Sim";
            QCOMPARE(e.codigos({437, 438, 439, 207}), sim ? (QList<int>{439, 438, 207}) : (QList<int>{439, 207}));
            QCOMPARE(e.servico.quadros('C', 439).first().bloco.lerU32(1), alvo.mogrclioid);
            if (sim) {
                const Quadro exc = e.servico.quadros('C', 438).first();
                QCOMPARE(exc.bloco.lerU32(0), alvo.mogrclioid);
                QCOMPARE(exc.bloco.lerU32(1), alvo.mogroid);
            } else {
                QTRY_VERIFY_WITH_TIMEOUT(
                    !grupos->ui->lstwGrupos->findItems(alvo.mogrnome, Qt::MatchExactly).isEmpty(), 10000);
                grupos->ui->lstwGrupos->setCurrentItem(
                    grupos->ui->lstwGrupos->findItems(alvo.mogrnome, Qt::MatchExactly).value(0));
            }
        }
        frmCadGrupoEdit::relogio = [] { return QDateTime::currentDateTime(); };
    }

    // Another window's driver-group list answer refreshes the register's list: the group the
    // operator picked stays current, and Editar acts on it.
    void gruposPedidosPorOutraJanela()
    {
        Estacao e(BIT_MOTORISTAS, true);
        QVERIFY(e.iniciar());
        QVERIFY(e.logado());
        auto* grupos = e.w->findChild<frmCadGrpMotorista*>();
        QListWidget* lista = grupos->ui->lstwGrupos;
        e.acao(QStringLiteral("&Grupo de Motoristas"))->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(lista->count() > 1, 10000);
        const int linha = lista->count() - 1;
        lista->setCurrentRow(linha);
        const QString id = lista->item(linha)->data(Qt::UserRole).toString();
        const QString nome = lista->item(linha)->text();

        // The driver register asks the groups on opening.
        QSignalSpy respostas(e.w->getComandos(), &comandos::grupoMotoristaOk);
        e.servico.limparQuadros();
        QVERIFY(e.abrirCadastro());
        QVERIFY(e.servico.esperarQuadro('C', 207, 10000));
        QTRY_VERIFY_WITH_TIMEOUT(!respostas.isEmpty(), 10000);
        QCOMPARE(lista->count(), linha + 1);
        QVERIFY(lista->currentItem());
        QCOMPARE(lista->currentItem()->data(Qt::UserRole).toString(), id);
        QVERIFY(lista->currentItem()->isSelected());

        QString editado;
        e.caixas.aoAbrir([&editado](QDialog* d) {
            editado = filho<QLineEdit>(d, "ledGrupo")->text();
            QTimer::singleShot(0, d, [d] { d->reject(); });
        });
        QTest::mouseClick(grupos->ui->btnEditar, Qt::LeftButton);
        QCOMPARE(editado, nome);
    }

    void vinculoMotoristaGrupo()
    {
        Estacao e(BIT_MOTORISTAS);
        QVERIFY(e.iniciar());
        QVERIFY(e.logado());
        // A driver of group 3, as the service holds it.
        quint32 motoid = 0;
        for (const testservice::MotoristaFrota& m : e.servico.frota().motoristas) {
            if (m.motoclioid == e.servico.cadastrosAdmin().gruposMotoristas.at(2).mogrclioid && m.motoid % 2 == 0) {
                motoid = m.motoid;
                break;
            }
        }
        QVERIFY(motoid != 0);
        QCOMPARE(e.servico.cadastrosAdmin().gruposMotoristas.at(2).mogroid, 3u);
        // What the dialog showed; checked once it is closed, so that a failure cannot leave it open.
        // The dialog is driven from a polling timer rather than from a wait inside the handler: the
        // handler can run inside the reading of an answer, and the socket delivers nothing more
        // until that reading returns.
        QString falha;
        Quadro q;
        bool feito = false;
        QTimer passo;
        passo.setInterval(20);
        e.caixas.aoAbrir([&](QDialog* d) {
            auto* janela = qobject_cast<frmassociarmotoristasgrupos*>(d);
            if (!janela) {
                falha = QStringLiteral("not the membership dialog");
                d->reject();
                return;
            }
            QListWidget* esquerda = janela->ui->listWidget_2;
            QListWidget* direita = janela->ui->listWidget;
            const auto fechar = [&e, &falha, &passo, janela, esquerda, direita, d](const QString& texto) {
                passo.stop();
                if (!texto.isEmpty())
                    falha = QStringLiteral("%1 (left %2, right %3, groups %4; %5)")
                                .arg(texto)
                                .arg(esquerda->count())
                                .arg(direita->count())
                                .arg(janela->ui->comboBox->count())
                                .arg(e.texto());
                d->reject();
            };
            auto etapa = std::make_shared<int>(0);
            auto item = std::make_shared<QListWidgetItem*>(nullptr);
            QElapsedTimer relogio;
            relogio.start();
            QObject::connect(&passo, &QTimer::timeout, d, [=, &e, &q, &feito]() mutable {
                if (relogio.elapsed() > 60000)
                    return fechar(*etapa == 0 ? QStringLiteral("lists not filled") : QStringLiteral("no change"));
                if (*etapa == 0) {
                    if (esquerda->count() == 0 || janela->ui->comboBox->count() <= 2)
                        return;
                    janela->ui->comboBox->setCurrentIndex(janela->ui->comboBox->findData(QStringLiteral("3")));
                    janela->ui->comboBox_3->setCurrentIndex(1);   // "Sem Grupo"
                    for (int i = 0; i < esquerda->count(); ++i)
                        if (esquerda->item(i)->data(Qt::UserRole).toUInt() == motoid)
                            *item = esquerda->item(i);
                    if (!*item || (*item)->isHidden())
                        return fechar(QStringLiteral("driver not shown in group 3"));
                    (*item)->setSelected(true);
                    *etapa = 1;
                    QTest::mouseClick(janela->ui->pushButton_2, Qt::LeftButton);
                    return;
                }
                if (!(*item)->isHidden())
                    return;
                for (int i = 0; i < direita->count(); ++i)
                    if (direita->item(i)->data(Qt::UserRole).toUInt() == motoid && direita->item(i)->isHidden())
                        return fechar(QStringLiteral("driver hidden in \"Sem Grupo\""));
                if (!e.servico.esperarQuadro('C', 441, 0, &q))
                    return fechar(QStringLiteral("no 441"));
                feito = true;
                fechar(QString());
            });
            passo.start();
        });
        e.servico.limparQuadros();
        e.acao(QStringLiteral("&Vínculo Motoristas Grupo"))->trigger();
        QVERIFY2(falha.isEmpty(), qPrintable(falha));
        QVERIFY(feito);
        QCOMPARE(q.bloco.lerU32(0), motoid);
        QCOMPARE(q.bloco.lerU32(1), 3u);
        QCOMPARE(q.bloco.lerU32(2), 0u);
        QVERIFY2(emSequencia(e.codigos({207, 316, 440}), {207, 316, 440}), qPrintable(e.texto()));
    }
};

QTEST_MAIN(tst_motoristas)
#include "tst_motoristas.moc"
