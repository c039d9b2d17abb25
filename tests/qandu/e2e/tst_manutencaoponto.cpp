// Time clock against the test service: the filter (its wait for the cache, the 31-midnight
// rule), the maintenance rows, the adjustment editor and the absence list and form.
#include <QtTest>
#include <QAction>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QTableWidget>
#include <QTimer>

#include <memory>

#include "state/cliconf.h"
#include "drivers/frmcadausencia.h"
#include "drivers/frmfiltrocadausencia.h"
#include "drivers/frmlistaausencia.h"
#include "drivingtime/frmfiltroajustetempodirecao.h"
#include "drivingtime/frmmanutencaoponto.h"
#include "drivingtime/frmupdatesponto.h"
#include "link/comandos.h"
#include "mainwindow/frmlogin.h"
#include "mainwindow/frmmain.h"
#include "entradajornada.h"
#include "modalboxes.h"
#include "tempsettings.h"
#include "testservice.h"

static TempSettings tempSettings;

Q_DECLARE_METATYPE(QVector<testservice::MacroPonto>)

namespace {

const QString LOGIN = QStringLiteral("operador");
const QString SENHA = QStringLiteral("s3nha-ponto");
const QString F = QStringLiteral("yyyy-MM-dd hh:mm:ss");

// Row texts of a table: "dd/MM/yyyy HH:mm:ss|Tipo" per event, "---" per grey separator.
QStringList textosLinhas(QTableWidget* t)
{
    QStringList r;
    for (int i = 0; i < t->rowCount(); ++i) {
        QTableWidgetItem* a = t->item(i, 0);
        if (a->data(Qt::UserRole).toInt() == -1 && a->background().color() == QColor(Qt::gray))
            r << QStringLiteral("---");
        else
            r << a->text().mid(11) + QLatin1Char('|') + t->item(i, 1)->text();
    }
    return r;
}

testservice::MacroPonto evento(const QString& data, quint32 tipo, quint32 justificativa = 0)
{
    testservice::MacroPonto m;
    static quint32 id = 100;
    m.idMacro = ++id;
    m.data = data;
    m.tipo = tipo;
    m.descricao = QStringLiteral("T%1").arg(tipo);
    m.justificativa = justificativa;
    m.placa = QStringLiteral("AAA0000");
    return m;
}

// Presses a button of a dialog once the event loop runs again.
void clicar(QDialog* d, const char* botao)
{
    QTimer::singleShot(0, d, [d, botao] { d->findChild<QPushButton*>(QLatin1String(botao))->click(); });
}

} // namespace

class tst_manutencaoponto : public QObject
{
    Q_OBJECT

    testservice::ServicoTeste servico;
    ModalBoxes caixas;
    cliConf conf;
    std::unique_ptr<frmMain> w;
    quint32 motorista = 0;
    QString nome;

    QList<int> codigos(const QSet<int>& quais) const
    {
        QList<int> r;
        for (const testservice::Quadro& q : servico.quadros('C'))
            if (quais.contains(q.codigo))
                r << q.codigo;
        return r;
    }

    // Texts of the message boxes shown, in order.
    QStringList mensagens() const
    {
        QStringList r;
        for (const ModalBoxes::Caixa& c : caixas.caixas())
            if (c.classe == QStringLiteral("QMessageBox"))
                r << c.texto;
        return r;
    }

    // The absence type 7 among the administration's types.
    void tipoFerias()
    {
        if (servico.cadastrosAdmin().justificativasAusencia.size() < 3)
            servico.cadastrosAdmin().justificativasAusencia.append({7, QStringLiteral("Ferias Coletivas")});
    }

    // A maintenance dialog of the driver over March 2025, with its first answers in.
    std::unique_ptr<frmManutencaoPonto> abrir(quint32 id, const QString& nomeMotorista)
    {
        QSignalSpy eventos(&conf, &cliConf::getMacrosAjusteOk);
        std::unique_ptr<frmManutencaoPonto> m(new frmManutencaoPonto(
            w.get(), id, QDateTime(QDate(2025, 3, 1), QTime(0, 0)), QDateTime(QDate(2025, 3, 31), QTime(23, 59, 59)),
            nomeMotorista, &conf));
        // Its own answer: a late one of an earlier window may come first.
        auto proprio = [&] {
            for (const QList<QVariant>& a : eventos)
                if (conf.getComando(a.at(0).value<uint16_t>()).solicitante == m.get())
                    return true;
            return false;
        };
        [&] { QTRY_VERIFY_WITH_TIMEOUT(proprio(), 10000); }();
        return m;
    }

private slots:
    void initTestCase()
    {
        qRegisterMetaType<uint16_t>("uint16_t");
        QLocale::setDefault(QLocale::c());
        servico.setVeiculos(4);
        servico.setSemente(5);
        QVERIFY(entrarJornada(servico, caixas, conf, w, LOGIN, SENHA));
        const QList<QStringList> motoristas = conf.getMotoristas(true);
        QVERIFY(!motoristas.isEmpty());
        motorista = motoristas.first().value(0).toUInt();
        nome = motoristas.first().value(1);
    }

    void cleanupTestCase()
    {
        w->close();
        w.reset();
    }

    void init()
    {
        caixas.limpar();
        servico.limparQuadros();
    }

    // 362 never answered: the wait ends after its limit with a message, and nothing opens.
    void filtroSemTipos()
    {
        QVERIFY(conf.getTiposTempoDirecao().isEmpty());
        servico.enfileirarResposta(362, testservice::Resposta::nenhuma());
        const int limite = frmFiltroAjusteTempoDirecao::limiteEsperaMs;
        frmFiltroAjusteTempoDirecao::limiteEsperaMs = 300;
        {
            frmFiltroAjusteTempoDirecao filtro(w.get(), &conf);
            QVERIFY(filtro.aguardando());
            QVERIFY(!filtro.carregado());
            QSignalSpy fim(&filtro, &frmFiltroAjusteTempoDirecao::esperaConcluida);
            QVERIFY(fim.wait(10000));
            QCOMPARE(fim.at(0).at(0).toBool(), false);
            QVERIFY(!filtro.carregado());
            QVERIFY(!filtro.aguardando());
        }
        frmFiltroAjusteTempoDirecao::limiteEsperaMs = limite;
        QCOMPARE(caixas.quantidade(), 1);
        QCOMPARE(caixas.ultima().titulo, QString::fromUtf8("Manutenção de Ponto"));
        QVERIFY(servico.esperarQuadro('C', 362, 5000));
        QCOMPARE(codigos({425, 362}), (QList<int>{425, 362}));
    }

    // From the main window: the action returns while the types are awaited (a second one
    // opens no second filter), and the filter shows itself, modal, when they come; it goes
    // when closed.
    void filtroPelaJanela()
    {
        QVERIFY(conf.getTiposTempoDirecao().isEmpty());
        servico.reter(362);
        QAction* acao = nullptr;
        for (QAction* a : w->findChildren<QAction*>())
            if (a->text() == QString::fromUtf8("Manutenção de Ponto"))
                acao = a;
        QVERIFY(acao);
        acao->trigger();
        QList<frmFiltroAjusteTempoDirecao*> filtros = w->findChildren<frmFiltroAjusteTempoDirecao*>();
        QCOMPARE(filtros.size(), 1);
        QVERIFY(filtros.first()->aguardando());
        QVERIFY(!filtros.first()->isVisible());
        acao->trigger();
        QCOMPARE(w->findChildren<frmFiltroAjusteTempoDirecao*>().size(), 1);
        QVERIFY(servico.esperarQuadro('C', 362, 5000));
        QVERIFY(!filtros.first()->isVisible());
        QString aberto;
        bool modal = false;
        int linhas = 0;
        caixas.aoAbrir([&](QDialog* d) {
            aberto = QString::fromLatin1(d->metaObject()->className());
            modal = d->windowModality() == Qt::ApplicationModal;
            linhas = d->findChild<QListWidget*>(QStringLiteral("lstwMotorista"))->count();
            QTimer::singleShot(0, d, &QDialog::reject);
        });
        QCOMPARE(servico.liberar(362), 1);
        QTRY_COMPARE_WITH_TIMEOUT(aberto, QStringLiteral("frmFiltroAjusteTempoDirecao"), 10000);
        QVERIFY(modal);
        QCOMPARE(linhas, conf.getMotoristas(true).size());
        QTRY_COMPARE(w->findChildren<frmFiltroAjusteTempoDirecao*>().size(), 0);
        QCOMPARE(caixas.quantidade(), 1);
    }

    // 425 and 362 go out when the filter is made; with both lists cached it is filled at
    // once and lists the valid drivers.
    void filtroAbre()
    {
        frmFiltroAjusteTempoDirecao filtro(w.get(), &conf);
        QVERIFY(filtro.carregado());
        QVERIFY(!filtro.aguardando());
        QTRY_COMPARE(codigos({425, 362}), (QList<int>{425, 362}));
        auto* lista = filtro.findChild<QListWidget*>(QStringLiteral("lstwMotorista"));
        QCOMPARE(lista->count(), conf.getMotoristas(true).size());
        QCOMPARE(lista->item(0)->text(), nome);
        frmFiltroAjusteTempoDirecao outro(w.get(), &conf);
        QVERIFY(outro.carregado());
    }

    void filtroPeriodo_data()
    {
        QTest::addColumn<QDateTime>("inicio");
        QTest::addColumn<QDateTime>("fim");
        QTest::addColumn<QString>("recusa");
        const QDateTime jan1(QDate(2025, 1, 1), QTime(0, 0));
        QTest::newRow("31 meias-noites") << jan1 << QDateTime(QDate(2025, 2, 1), QTime(23, 59, 59)) << QString();
        QTest::newRow("32 meias-noites") << jan1 << QDateTime(QDate(2025, 2, 2), QTime(0, 0))
                                         << QStringLiteral("Intervalo deve ter no máximo 31 dias!");
        QTest::newRow("inicio depois") << jan1.addSecs(1) << jan1 << QStringLiteral("Data inicial maior que final!");
        QTest::newRow("iguais") << jan1 << jan1 << QString();
    }

    void filtroPeriodo()
    {
        QFETCH(QDateTime, inicio);
        QFETCH(QDateTime, fim);
        QFETCH(QString, recusa);
        frmFiltroAjusteTempoDirecao filtro(w.get(), &conf);
        filtro.findChild<QDateTimeEdit*>(QStringLiteral("dtDataInicio"))->setDateTime(inicio);
        filtro.findChild<QDateTimeEdit*>(QStringLiteral("dtDataFim"))->setDateTime(fim);
        filtro.findChild<QListWidget*>(QStringLiteral("lstwMotorista"))->setCurrentRow(0);
        // The maintenance dialog, when it opens, is closed at once.
        QString aberta;
        if (recusa.isEmpty())
            caixas.aoAbrir([&aberta](QDialog* d) {
                aberta = QString::fromLatin1(d->metaObject()->className());
                QTimer::singleShot(0, d, &QDialog::reject);
            });
        filtro.findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
        if (recusa.isEmpty()) {
            QTRY_COMPARE_WITH_TIMEOUT(aberta, QStringLiteral("frmManutencaoPonto"), 5000);
        } else {
            QVERIFY(caixas.esperar(1));
            QCOMPARE(caixas.ultima().texto, recusa);
            QCOMPARE(caixas.ultima().classe, QStringLiteral("QMessageBox"));
        }
    }

    // The current driver hidden by the filter text is not the one Ok opens: it asks for a
    // driver; a driver picked among those shown is opened.
    void filtroMotoristaOculto()
    {
        frmFiltroAjusteTempoDirecao filtro(w.get(), &conf);
        auto* lista = filtro.findChild<QListWidget*>(QStringLiteral("lstwMotorista"));
        QVERIFY(lista->count() > 0);
        // A second driver as the list holds them: name, and id under Qt::UserRole.
        auto* outro = new QListWidgetItem(QStringLiteral("Zeta Quaresma"), lista);
        outro->setData(Qt::UserRole, QString::number(motorista + 9000));
        const int visivel = lista->row(outro);
        QVERIFY(!lista->item(0)->text().contains(outro->text(), Qt::CaseInsensitive));
        lista->setCurrentRow(0);
        filtro.findChild<QLineEdit*>(QStringLiteral("filtroMotorista"))->setText(lista->item(visivel)->text());
        QVERIFY(lista->item(0)->isHidden());
        QCOMPARE(lista->currentItem(), nullptr);
        filtro.findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
        QCOMPARE(mensagens(), QStringList{QStringLiteral("Motorista deve ser informado!")});
        QCOMPARE(caixas.quantidade(), 1);

        const quint32 id = lista->item(visivel)->data(Qt::UserRole).toUInt();
        lista->setCurrentRow(visivel);
        QString aberta;
        caixas.aoAbrir([&aberta](QDialog* d) {
            aberta = QString::fromLatin1(d->metaObject()->className());
            QTimer::singleShot(0, d, &QDialog::reject);
        });
        filtro.findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
        QTRY_COMPARE_WITH_TIMEOUT(aberta, QStringLiteral("frmManutencaoPonto"), 5000);
        testservice::Quadro q;
        QVERIFY(servico.esperarQuadro('C', 428, 10000, &q));
        QCOMPARE(q.bloco.lerU32(0), id);
        QCOMPARE(servico.quadros('C', 428).size(), 1);
    }

    // Driver 77 over March: 435, then 428 with the period's texts; an empty answer says so.
    void periodoSemMacros()
    {
        servico.pontoMacros(77).clear();
        auto m = abrir(77, QStringLiteral("Setenta"));
        QCOMPARE(codigos({435, 428}), (QList<int>{435, 428}));
        const testservice::Quadro q = servico.quadros('C', 428).first();
        QCOMPARE(q.bloco.lerU32(0), 77u);
        QCOMPARE(q.bloco.lerTexto(1), QStringLiteral("2025-03-01 00:00:00"));
        QCOMPARE(q.bloco.lerTexto(2), QStringLiteral("2025-03-31 23:59:59"));
        // Byte for byte, the ticket taken from the frame.
        const QByteArray bytes = QByteArray::fromHex("43AC01") + q.bruto.mid(3, 2)
                                 + QByteArray::fromHex("030004004D000000011300") + "2025-03-01 00:00:00"
                                 + QByteArray::fromHex("021300") + "2025-03-31 23:59:59";
        QCOMPARE(q.bruto.toHex(' '), bytes.toHex(' '));
        QVERIFY(caixas.esperar(1));
        QVERIFY(caixas.ultima().titulo.startsWith(QStringLiteral("Período: ")));
        QCOMPARE(caixas.ultima().texto,
                 QStringLiteral("O motorista \"%1\" não possui macros no período informado").arg(conf.getNomeMotorista(77)));
        QVERIFY(m->findChild<QPushButton*>(QStringLiteral("btnAdicionar"))->isEnabled());
    }

    void linhas_data()
    {
        QTest::addColumn<QVector<testservice::MacroPonto>>("eventos");
        QTest::addColumn<QStringList>("esperado");
        const QString d = QStringLiteral("2025-03-10 ");
        QTest::newRow("parada e mais de 7 horas")
            << QVector<testservice::MacroPonto>{evento(d + "08:00:00", 9), evento(d + "15:00:01", 1)}
            << QStringList{"08:00:00|T9", "---", "15:00:01|T1"};
        QTest::newRow("parada e 7 horas exatas")
            << QVector<testservice::MacroPonto>{evento(d + "08:00:00", 9), evento(d + "15:00:00", 1)}
            << QStringList{"08:00:00|T9", "15:00:00|T1"};
        QTest::newRow("fim, tambem por ultimo")
            << QVector<testservice::MacroPonto>{evento(d + "08:00:00", 4), evento(d + "18:00:00", 7),
                                                evento(d + "19:00:00", 4)}
            << QStringList{"08:00:00|Inicio de Viagem", "18:00:00|T7", "---", "19:00:00|Inicio de Viagem"};
        QTest::newRow("inicio justificado")
            << QVector<testservice::MacroPonto>{evento(d + "08:00:00", 4, 3), evento(d + "18:00:00", 7)}
            << QStringList{"08:00:00|T4", "18:00:00|T7", "---"};
        QTest::newRow("mesma hora por tipo")
            << QVector<testservice::MacroPonto>{evento(d + "08:00:00", 9), evento(d + "08:00:00", 2),
                                                evento(d + "07:00:00", 1)}
            << QStringList{"07:00:00|T1", "08:00:00|T2", "08:00:00|T9"};
    }

    void linhas()
    {
        QFETCH(QVector<testservice::MacroPonto>, eventos);
        QFETCH(QStringList, esperado);
        servico.pontoMacros(88) = eventos;
        auto m = abrir(88, QStringLiteral("Oitenta"));
        auto* t = m->findChild<QTableWidget*>(QStringLiteral("lstMascros"));
        QCOMPARE(textosLinhas(t), esperado);
        // Another requester's events change nothing.
        servico.pontoMacros(88).clear();
        QObject outro;
        QSignalSpy resposta(&conf, &cliConf::getMacrosAjusteOk);
        emit conf.buscaMacroAjusteTempoDirecao(&outro, 88, QDateTime(QDate(2025, 3, 1), QTime(0, 0)),
                                               QDateTime(QDate(2025, 3, 31), QTime(23, 59)));
        QTRY_VERIFY_WITH_TIMEOUT(!resposta.isEmpty(), 10000);
        QCOMPARE(textosLinhas(t), esperado);
        QCOMPARE(caixas.quantidade(), 0);
    }

    // Insert and delete through the editor; each followed by 435 and 428.
    void editor()
    {
        servico.pontoMacros(89) = {evento(QStringLiteral("2025-03-10 08:00:00"), 4),
                                   evento(QStringLiteral("2025-03-10 18:00:00"), 7)};
        auto m = abrir(89, QStringLiteral("Oitenta e nove"));
        frmManutencaoPonto::relogio = [] { return QDateTime(QDate(2025, 3, 12), QTime(9, 30, 15, 250)); };
        servico.limparQuadros();
        QString titulo;
        caixas.aoAbrir([&titulo](QDialog* d) {
            titulo = d->windowTitle();
            d->findChild<QComboBox*>(QStringLiteral("cbPlaca"))->setCurrentIndex(1);
            auto* tipo = d->findChild<QComboBox*>(QStringLiteral("cbTipoEvento"));
            tipo->setCurrentIndex(tipo->findData(QStringLiteral("4")));
            d->findChild<QComboBox*>(QStringLiteral("cbJustificativa"))->setCurrentIndex(1);
            clicar(d, "btnSalvar");
        });
        m->findChild<QPushButton*>(QStringLiteral("btnAdicionar"))->click();
        frmManutencaoPonto::relogio = [] { return QDateTime::currentDateTime(); };
        QVERIFY(servico.esperarQuadro('C', 428, 10000));
        QCOMPARE(titulo, QStringLiteral("Adicionar Ponto"));
        QCOMPARE(codigos({429, 435, 428}), (QList<int>{429, 435, 428}));
        const testservice::Quadro q = servico.quadros('C', 429).first();
        QCOMPARE(q.bloco.lerU32(0), 0u);
        QCOMPARE(q.bloco.lerU32(1), 0u);
        QCOMPARE(q.bloco.lerTexto(2), QStringLiteral("2025-03-12 09:30:15"));
        QCOMPARE(q.bloco.lerU32(3), 89u);
        QCOMPARE(q.bloco.lerU32(5), 4u);
        auto* t = m->findChild<QTableWidget*>(QStringLiteral("lstMascros"));
        QTRY_COMPARE_WITH_TIMEOUT(t->rowCount(), 4, 10000);

        // Delete of the first event: 430 with its origin, id and the justification.
        servico.limparQuadros();
        t->selectRow(0);
        const quint32 id = servico.pontoMacros(89).first().idMacro;
        caixas.aoAbrir([](QDialog* d) {
            d->findChild<QComboBox*>(QStringLiteral("cbJustificativa"))->setCurrentIndex(1);
            clicar(d, "btnSalvar");
        });
        m->findChild<QPushButton*>(QStringLiteral("btnExcluir"))->click();
        QVERIFY(servico.esperarQuadro('C', 428, 10000));
        QCOMPARE(codigos({430, 435, 428}), (QList<int>{430, 435, 428}));
        QCOMPARE(servico.quadros('C', 430).first().bloco.lerU32(1), id);
        QTRY_COMPARE_WITH_TIMEOUT(t->rowCount(), 3, 10000);

        // Editar follows the current row; a separator is no choice: the box, and nothing opens.
        auto* editar = m->findChild<QPushButton*>(QStringLiteral("btnEditar"));
        t->selectRow(0);
        QVERIFY(editar->isEnabled());
        t->selectRow(1);
        QCOMPARE(textosLinhas(t).at(1), QStringLiteral("---"));
        QVERIFY(!editar->isEnabled());
        caixas.limpar();
        QMetaObject::invokeMethod(m.get(), "on_btnEditar_clicked");
        QVERIFY(caixas.esperar(1));
        QCOMPARE(caixas.ultima().texto, QStringLiteral("Favor selecione uma justificativa"));
    }

    // A justification-only update of a macro with a plate is sent.
    void editorSoJustificativa()
    {
        testservice::MacroPonto e = evento(QStringLiteral("2025-03-10 08:00:00"), 4);
        e.veiculo = servico.frota().veiculos.first().veioid;
        servico.pontoMacros(90) = {e};
        auto m = abrir(90, QStringLiteral("Noventa"));
        servico.limparQuadros();
        m->findChild<QTableWidget*>(QStringLiteral("lstMascros"))->selectRow(0);
        bool comPlaca = false;
        caixas.aoAbrir([&comPlaca](QDialog* d) {
            comPlaca = d->findChild<QComboBox*>(QStringLiteral("cbPlaca"))->currentIndex() > 0;
            auto* tipo = d->findChild<QComboBox*>(QStringLiteral("cbTipoEvento"));
            tipo->setCurrentIndex(tipo->findData(QStringLiteral("4")));
            d->findChild<QComboBox*>(QStringLiteral("cbJustificativa"))->setCurrentIndex(1);
            clicar(d, "btnSalvar");
        });
        m->findChild<QPushButton*>(QStringLiteral("btnEditar"))->click();
        QVERIFY(servico.esperarQuadro('C', 429, 10000));
        QVERIFY(comPlaca);
        QCOMPARE(servico.quadros('C', 429).first().bloco.lerU32(1), e.idMacro);
    }

    // The editor's refusals, each shown with its text; nothing is sent.
    void editorRecusas_data()
    {
        QTest::addColumn<QDateTime>("dataHora");
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("texto");
        const QDate d(2025, 3, 10);
        QTest::newRow("mesma hora") << QDateTime(d, QTime(8, 0)) << "1"
                                    << QString::fromUtf8("Já existe um evento nesta data e hora: 10/03/2025 08:00:00. "
                                                         "Por favor, escolha outro horário.");
        QTest::newRow("vizinho do mesmo tipo")
            << QDateTime(d, QTime(9, 0)) << "4"
            << QString::fromUtf8("Não é possível registrar a mesma marcação de ponto repetida. Por favor, verifique "
                                 "e tente novamente.");
        // Outside the search (asked first, answered yes) and before the vehicle was created.
        QTest::newRow("antes do veiculo")
            << QDateTime(QDate(2000, 1, 1), QTime(0, 0)) << "2"
            << QString::fromUtf8("A data deve ser posterior a instalação do veículo! Veículo cadastrado em ");
    }

    void editorRecusas()
    {
        QFETCH(QDateTime, dataHora);
        QFETCH(QString, tipo);
        QFETCH(QString, texto);
        const testservice::VeiculoFrota& veiculo = servico.frota().veiculos.first();
        testservice::MacroPonto e = evento(QStringLiteral("2025-03-10 08:00:00"), 4);
        e.veiculo = veiculo.veioid;
        {
            frmFiltroAjusteTempoDirecao filtro(w.get(), &conf);
            QVERIFY(filtro.carregado());
        }
        servico.pontoMacros(91) = {e, evento(QStringLiteral("2025-03-10 12:00:00"), 1)};
        auto m = abrir(91, QStringLiteral("Noventa e um"));
        // A late answer of an earlier window may come first: wait for this one's rows.
        auto* adicionar = m->findChild<QPushButton*>(QStringLiteral("btnAdicionar"));
        QTRY_VERIFY_WITH_TIMEOUT(adicionar->isEnabled(), 10000);
        servico.limparQuadros();
        caixas.limpar();
        if (dataHora.date().year() == 2000)
            caixas.responder(QStringLiteral("&Sim"));
        const int32_t veioid = int32_t(veiculo.veioid);
        caixas.aoAbrir([=](QDialog* d) {
            auto* placa = d->findChild<QComboBox*>(QStringLiteral("cbPlaca"));
            placa->setCurrentIndex(placa->findData(QString::number(veioid)));
            auto* tipos = d->findChild<QComboBox*>(QStringLiteral("cbTipoEvento"));
            tipos->setCurrentIndex(tipos->findData(tipo));
            d->findChild<QComboBox*>(QStringLiteral("cbJustificativa"))->setCurrentIndex(1);
            d->findChild<QDateTimeEdit*>(QStringLiteral("dtData"))->setDateTime(dataHora);
            clicar(d, "btnSalvar");
        });
        adicionar->click();
        QCOMPARE(caixas.pendentes(), 0);
        QString esperado = texto;
        if (dataHora.date().year() == 2000)
            esperado += conf.getVeiculo(veioid).getVeidtcriacao().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
        QCOMPARE(mensagens().last(), esperado);
        QVERIFY(servico.quadros('C', 429).isEmpty());
    }

    // Absence answers are taken only for the window's own ticket.
    void ausenciaBilheteProprio()
    {
        const stAusencia a{5, QStringLiteral("Alheia"), QDate(2025, 3, 2), QDate(2025, 3, 3)};
        QObject outro;
        QSignalSpy respostas(&conf, &cliConf::getAusenciaOk);
        frmListaAusencia lista(w.get(), 42, QDate(2024, 3, 1), QDate(2024, 3, 31), QStringLiteral("Quarenta"), &conf);
        auto m = abrir(88, QStringLiteral("Oitenta"));
        QTRY_VERIFY_WITH_TIMEOUT(respostas.count() >= 2, 10000);
        QTableWidget* tabelas[] = {lista.findChild<QTableWidget*>(QStringLiteral("lstAusencia")),
                                   m->findChild<QTableWidget*>(QStringLiteral("lstAusencia"))};
        const uint16_t alheio = conf.novoComando(435, QVariant(), &outro);
        const int antes[] = {tabelas[0]->rowCount(), tabelas[1]->rowCount()};
        lista.getAusenciaOk(alheio, {a, a});
        m->getAusenciaOk(alheio, {a, a});
        for (int i = 0; i < 2; ++i) {
            QCOMPARE(tabelas[i]->rowCount(), antes[i]);
            for (int r = 0; r < tabelas[i]->rowCount(); ++r)
                QVERIFY(tabelas[i]->item(r, 0)->text() != a.justificativa);
        }
        // The window's own ticket is taken.
        lista.getAusenciaOk(conf.novoComando(435, QVariant(), &lista), {a});
        m->getAusenciaOk(conf.novoComando(435, QVariant(), m.get()), {a});
        for (QTableWidget* t : tabelas) {
            QCOMPARE(t->rowCount(), 1);
            QCOMPARE(t->item(0, 0)->text(), a.justificativa);
        }
    }

    // Delete mode: the type combo is locked on the absence's type, listed or gone from the list.
    void ausenciaExcluirTipo_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<bool>("habilitado");
        QTest::newRow("tipo listado") << QStringLiteral("Ferias Coletivas") << false;
        QTest::newRow("tipo desconhecido") << QStringLiteral("Tipo removido") << false;
    }

    void ausenciaExcluirTipo()
    {
        QFETCH(QString, tipo);
        QFETCH(bool, habilitado);
        frmCadAusencia form(w.get(), &conf, 9, tipo, 3, 42, QDate(2024, 3, 1), QDate(2024, 3, 5));
        stJustificativa j;
        j.id = 7;
        j.descricao = QStringLiteral("Ferias Coletivas");
        // The answer to the form's own request of the types.
        int pedido = conf.quantidadeComandos() - 1;
        while (pedido >= 0 && conf.getComando(uint16_t(pedido)).solicitante != &form)
            --pedido;
        QVERIFY(pedido >= 0);
        form.getJustificativasAusenciaOk(uint16_t(pedido), {j});
        auto* combo = form.findChild<QComboBox*>(QStringLiteral("cbAusencia"));
        QCOMPARE(combo->isEnabled(), habilitado);
        QCOMPARE(combo->currentIndex() > 0, !habilitado);
        QCOMPARE(combo->currentText(), tipo);
        QVERIFY(!form.findChild<QDateTimeEdit*>(QStringLiteral("dtInicial"))->isEnabled());
    }

    // The absence search's own checks; a valid one opens the list.
    void filtroAusencia_data()
    {
        QTest::addColumn<bool>("comMotorista");
        QTest::addColumn<QDateTime>("inicio");
        QTest::addColumn<QDateTime>("fim");
        QTest::addColumn<QString>("recusa");
        const QDateTime jan1(QDate(2024, 1, 1), QTime(0, 0));
        QTest::newRow("sem motorista") << false << jan1 << jan1.addDays(2)
                                       << QStringLiteral("Motorista deve ser informado!");
        QTest::newRow("inicio depois") << true << jan1.addSecs(60) << jan1
                                       << QStringLiteral("Data inicial maior que final!");
        QTest::newRow("32 dias") << true << jan1 << jan1.addDays(32)
                                 << QString::fromUtf8("Intervalo deve ter no máximo 31 dias!");
        QTest::newRow("31 dias") << true << jan1 << jan1.addDays(31) << QString();
    }

    void filtroAusencia()
    {
        QFETCH(bool, comMotorista);
        QFETCH(QDateTime, inicio);
        QFETCH(QDateTime, fim);
        QFETCH(QString, recusa);
        frmFiltroCadAusencia filtro(w.get(), &conf);
        auto* motoristas = filtro.findChild<QComboBox*>(QStringLiteral("cbMotorista"));
        QVERIFY(motoristas->count() > 1);
        motoristas->setCurrentIndex(comMotorista ? 1 : 0);
        filtro.findChild<QDateTimeEdit*>(QStringLiteral("dtInicio"))->setDateTime(inicio);
        filtro.findChild<QDateTimeEdit*>(QStringLiteral("dtFinal"))->setDateTime(fim);
        QString aberta;
        if (recusa.isEmpty())
            caixas.aoAbrir([&aberta](QDialog* d) {
                aberta = QString::fromLatin1(d->metaObject()->className());
                QTimer::singleShot(0, d, &QDialog::reject);
            });
        filtro.findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
        if (recusa.isEmpty()) {
            QCOMPARE(aberta, QStringLiteral("frmListaAusencia"));
            QVERIFY(mensagens().isEmpty());
        } else {
            QVERIFY(caixas.esperar(1));
            QCOMPARE(caixas.ultima().texto, recusa);
        }
    }

    // A date outside the search asks first: "Não" sends nothing, "Sim" sends 434.
    void ausenciaForaDaBusca_data()
    {
        QTest::addColumn<QString>("resposta");
        QTest::addColumn<bool>("enviada");
        QTest::newRow("nao") << QString::fromUtf8("&Não") << false;
        QTest::newRow("sim") << QStringLiteral("&Sim") << true;
    }

    void ausenciaForaDaBusca()
    {
        QFETCH(QString, resposta);
        QFETCH(bool, enviada);
        tipoFerias();
        frmListaAusencia lista(w.get(), 43, QDate(2024, 3, 1), QDate(2024, 3, 31), QStringLiteral("Quarenta e três"),
                               &conf);
        QVERIFY(servico.esperarQuadro('C', 435, 10000));
        servico.limparQuadros();
        caixas.limpar();
        caixas.responder(resposta);
        caixas.aoAbrir([](QDialog* d) {
            auto* tipo = d->findChild<QComboBox*>(QStringLiteral("cbAusencia"));
            QElapsedTimer t;
            t.start();
            while (tipo->count() < 2 && t.elapsed() < 10000)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            tipo->setCurrentIndex(tipo->findData(7));
            d->findChild<QDateTimeEdit*>(QStringLiteral("dtInicial"))->setDate(QDate(2024, 4, 2));
            d->findChild<QDateTimeEdit*>(QStringLiteral("dtFinal"))->setDate(QDate(2024, 4, 3));
            clicar(d, "btnOK");
        });
        lista.findChild<QPushButton*>(QStringLiteral("btnAdicionar"))->click();
        QVERIFY(servico.esperarQuadro('C', 435, 10000));
        bool perguntou = false;
        for (const ModalBoxes::Caixa& c : caixas.caixas())
            perguntou = perguntou || c.titulo == QStringLiteral("Data fora do intervalo de busca!");
        QVERIFY(perguntou);
        QCOMPARE(codigos({434, 435}), enviada ? (QList<int>{434, 435}) : (QList<int>{435}));
    }

    // Adding 1 to 5 March 2024 with type 7 for driver 42: 434, then 435.
    void ausenciaAdicionar()
    {
        tipoFerias();
        frmCadAusencia::hoje = [] { return QDate(2024, 3, 8); };
        frmListaAusencia lista(w.get(), 42, QDate(2024, 3, 1), QDate(2024, 3, 31), QStringLiteral("Quarenta"), &conf);
        QVERIFY(servico.esperarQuadro('C', 435, 10000));
        servico.limparQuadros();
        caixas.aoAbrir([](QDialog* d) {
            auto* tipo = d->findChild<QComboBox*>(QStringLiteral("cbAusencia"));
            QElapsedTimer t;
            t.start();
            while (tipo->count() < 2 && t.elapsed() < 10000)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            tipo->setCurrentIndex(tipo->findData(7));
            d->findChild<QDateTimeEdit*>(QStringLiteral("dtInicial"))->setDate(QDate(2024, 3, 1));
            d->findChild<QDateTimeEdit*>(QStringLiteral("dtFinal"))->setDate(QDate(2024, 3, 5));
            clicar(d, "btnOK");
        });
        lista.findChild<QPushButton*>(QStringLiteral("btnAdicionar"))->click();
        frmCadAusencia::hoje = [] { return QDate::currentDate(); };
        QVERIFY(servico.esperarQuadro('C', 435, 10000));
        QCOMPARE(codigos({434, 435}), (QList<int>{434, 435}));
        const testservice::Quadro q = servico.quadros('C', 434).first();
        QCOMPARE(q.bloco.lerU32(0), 0u);
        QCOMPARE(q.bloco.lerU32(1), 42u);
        QCOMPARE(q.bloco.lerU32(2), 7u);
        QCOMPARE(q.bloco.lerTexto(3), QStringLiteral("2024-03-01 00:00:00"));
        QCOMPARE(q.bloco.lerTexto(4), QStringLiteral("2024-03-05 23:59:59"));
        QCOMPARE(q.bloco.lerU32(5), 1u);
        auto* t = lista.findChild<QTableWidget*>(QStringLiteral("lstAusencia"));
        QTRY_VERIFY_WITH_TIMEOUT(t->rowCount() > 0, 10000);
        // Without a row: the box.
        t->clearSelection();
        caixas.limpar();
        lista.findChild<QPushButton*>(QStringLiteral("btnEditar"))->click();
        QVERIFY(caixas.esperar(1));
        QCOMPARE(caixas.ultima().texto, QString::fromUtf8("Favor selecione uma ausência"));
    }
};

QTEST_MAIN(tst_manutencaoponto)
#include "tst_manutencaoponto.moc"
