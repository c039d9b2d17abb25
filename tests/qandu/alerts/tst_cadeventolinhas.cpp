// The Qb900 and product-line alert registers offscreen over a filled cache: the catalogue each
// line offers, the rule texts written and read back, the refusals of a save, the 510
// condition, the requests in order, the links answer by ticket and the Qb900 wait window.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMetaMethod>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <functional>
#include <memory>

#include "alerts/frmcadeventohorvalinta.h"
#include "alerts/frmcadeventomelqurdalight.h"
#include "alerts/frmcadeventoqb900.h"
#include "alerts/frmcadeventovorlakcaminhoneiro.h"
#include "alerts/frmcadeventovuzer.h"
#include "cache/dados.h"
#include "state/cliconf.h"
#include "core/dadosatuador.h"
#include "modalboxes.h"
#include "state/gravacoespendentes.h"
#include "widgets/sframeeventoitemabstract.h"

namespace {

const struct
{
    uint16_t codigo;
    const char* descricao;
    char letra;
    uint8_t mascara;
} CATALOGO[] = {
    {231, "Porta motorista", 'E', 3},  {241, "Ignição", 'O', 7},          {245, "Motor ligado", 'O', 2},
    {500, "Parada", 'O', 7},           {219, "Reservado", 'O', 7},        {221, "Temperatura", '<', 1},
    {516, "Horário", '<', 7},          {510, "Velocidade máxima", '<', 3}, {30, "Velocidade", '<', 4},
    {40, "Valor", 'I', 4},             {41, "Código", 'I', 7},            {535, "Cerca", 'c', 7},
    {511, "Área", 'r', 7},             {537, "Mensagem Kx71", 'M', 3},    {673, "Macro Wrp8", 'M', 1},
    {56, "Temperatura sensor", '2', 3}, {600, "Fora de rota", 'F', 3},     {601, "Rpm", 'R', 2},
    {517, "Sensor virtual", 'S', 7},   {232, "Sirene", 'S', 3},           {513, "Mensagem livre", 'A', 7},
    {515, "Tempo de envio", 'A', 7},   {528, "Intervalo satelital", 'A', 3}, {529, "Limpar", 'A', 3},
    {534, "Grupo de comandos", 'y', 2}, {538, "Foto", 'i', 2},
};

QStringList dadosDe(const QComboBox* c)
{
    QStringList r;
    for (int i = 0; i < c->count(); ++i)
        r << c->itemData(i).toString();
    return r;
}

// A new rule with an action, its first condition row made the Wrp8 macro condition; null when
// the row offers none.
sFrameEventoItemAbstract* linhaWrp8(frmCadEventoVorlakCaminhoneiro& w)
{
    w.btnAdicionar->click();
    w.linhasAcao().at(0)->carregar(QStringLiteral("517 O 1"));
    sFrameEventoItemAbstract* l = w.linhasEvento().at(0);
    const int i = l->cboEvento->findData(QStringLiteral("673"));
    if (i < 0)
        return nullptr;
    l->cboEvento->setCurrentIndex(i);
    emit l->cboEvento->activated(i);
    return l;
}

// Names of the request signals a window emits, in order.
class Gravador : public QObject
{
    Q_OBJECT
public:
    QStringList pedidos;
    QList<QObject*> solicitantes;

    void gravar(QObject* janela)
    {
        const QMetaObject* mo = janela->metaObject();
        const QMetaMethod slot = metaObject()->method(metaObject()->indexOfSlot("pedido(QObject*)"));
        for (int i = mo->methodOffset(); i < mo->methodCount(); ++i) {
            const QMetaMethod m = mo->method(i);
            if (m.methodType() == QMetaMethod::Signal && m.parameterCount() >= 1
                && m.parameterType(0) == QMetaType::QObjectStar)
                connect(janela, m, this, slot);
        }
    }

public slots:
    void pedido(QObject* solicitante)
    {
        pedidos << QString::fromLatin1(sender()->metaObject()->method(senderSignalIndex()).name());
        solicitantes << solicitante;
    }
};

enum Registro { Qb900, Vuzer, Horvalinta, MelqurdaLight, VorlakCaminhoneiro };

} // namespace

Q_DECLARE_METATYPE(Registro)

class tst_cadeventolinhas : public QObject
{
    Q_OBJECT

    std::unique_ptr<cliConf> conf;

    ::dados& bd() { return *conf->getBd(); }

    frmCadEventoAbstract* criar(Registro r)
    {
        switch (r) {
        case Qb900:
            return new frmCadEventoQb900(nullptr, conf.get());
        case Vuzer:
            return new frmCadEventoVuzer(nullptr, conf.get());
        case Horvalinta:
            return new frmCadEventoHorvalinta(nullptr, conf.get());
        case MelqurdaLight:
            return new frmCadEventoMelqurdaLight(nullptr, conf.get());
        case VorlakCaminhoneiro:
            break;
        }
        return new frmCadEventoVorlakCaminhoneiro(nullptr, conf.get());
    }

    void regra(uint32_t eveoid, const QString& evento, const QString& acao, uint8_t tipo)
    {
        conf->insEvento(eveoid, evento, acao, QStringLiteral("ana"), tipo, QStringLiteral("America/Sao_Paulo"));
    }

    // The actions text as the save writes it.
    static QString acaoDe(frmCadEventoAbstract* w)
    {
        if (auto* q = qobject_cast<frmCadEventoQb900*>(w))
            return q->montarAcaoEvento().second;
        return static_cast<frmCadEventoLinhaProduto*>(w)->montarAcaoEvento();
    }

private slots:
    void initTestCase()
    {
        qRegisterMetaType<uint16_t>("uint16_t");
        qRegisterMetaType<uint32_t>("uint32_t");
        qRegisterMetaType<QList<uint32_t>>("QList<uint32_t>");
    }

    void init()
    {
        conf.reset(new cliConf);
        QCOMPARE(conf->iniciarBd(), QString());
        conf->setTimeZone(QTimeZone("America/Sao_Paulo"));
        conf->setPermissaoVisualizacao(~uint64_t(0));
        for (const auto& a : CATALOGO)
            bd().insAtuador(dadosAtuador(a.codigo, QString::fromUtf8(a.descricao), static_cast<uint8_t>(a.letra),
                                         a.mascara));
        bd().insArea(42, QStringLiteral("Centro Norte"), 4, QStringLiteral("ana"), QString(), 0, 0);
        bd().insMensagem_teclado(QStringLiteral("Chegada no cliente"), 2);
        bd().insMensagem_teclado(QStringLiteral("Saída da base"), 2);
        bd().insGrupoComando(77, QStringLiteral("Bloqueio geral"), QString());
    }

    void cleanup() { conf.reset(); }

    // ------------------------------------------------------------ catalogues

    void catalogos_data()
    {
        QTest::addColumn<Registro>("registro");
        QTest::addColumn<QStringList>("condicoes");
        QTest::addColumn<QStringList>("acoes");
        QTest::addColumn<QString>("titulo");

        QTest::newRow("Qb900") << Qb900
                               << QStringList{"535", "41", "600", "516", "241", "537", "245", "500", "231", "601",
                                              "517", "232", "56", "56", "56", "510", "511"}
                               << QStringList{"-1", "0", "231", "232", "528", "513", "515", "534", "538"}
                               << "Cadastro de Alertas - Ymr";
        QTest::newRow("Vuzer") << Vuzer << QStringList{"241", "500", "516", "30", "41", "40", "535", "511"}
                               << QStringList{"-1", "513", "515"} << "Cadastro de Alertas Vuzer";
        QTest::newRow("Horvalinta") << Horvalinta << QStringList{"241", "516", "30", "41", "40", "535", "511"}
                                    << QStringList{"-1", "513", "515"} << "Cadastro de Alertas Horvalinta";
        QTest::newRow("Melqurda Light")
            << MelqurdaLight
            << QStringList{"231", "517", "232", "241", "500", "516", "221", "510", "535", "511", "537"}
            << QStringList{"-1", "0", "231", "517", "232", "241", "528", "529", "513", "515"}
            << "Cadastro de Alertas Melqurda Light";
        QTest::newRow("Vorlak Caminhoneiro")
            << VorlakCaminhoneiro
            << QStringList{"231", "517", "232", "241", "500", "516", "510", "535", "511", "673", "537"}
            << QStringList{"-1", "0", "231", "517", "232", "241", "513", "515"}
            << "Cadastro de Alertas Vorlak Caminhoneiro";
    }

    void catalogos()
    {
        QFETCH(Registro, registro);
        QFETCH(QStringList, condicoes);
        QFETCH(QStringList, acoes);
        QFETCH(QString, titulo);
        std::unique_ptr<frmCadEventoAbstract> w(criar(registro));
        QCOMPARE(w->windowTitle(), titulo);
        w->btnAdicionar->click();
        QCOMPARE(dadosDe(w->linhasEvento().at(0)->cboEvento), condicoes);
        QCOMPARE(dadosDe(w->linhasAcao().at(0)->cboEvento), acoes);
        QCOMPARE(w->linhasAcao().at(0)->cboEvento->currentText(), QStringLiteral("Nenhuma"));
        if (acoes.at(1) == QLatin1String("0"))
            QCOMPARE(w->linhasAcao().at(0)->cboEvento->itemText(1),
                     registro == Qb900 ? QStringLiteral("Todos os sensores") : QStringLiteral("Todos os Sensores"));
        QCOMPARE(w->lstEventos->item(w->lstEventos->count() - 1)->text(), QStringLiteral("*novo"));
    }

    // ------------------------------------------------------------ texts

    void textos_data()
    {
        QTest::addColumn<Registro>("registro");
        QTest::addColumn<QString>("evento");
        QTest::addColumn<QString>("acao");

        QTest::newRow("Qb900 estados, instância 2, área, hora")
            << Qb900 << "231 E 0 245 O 1 56 > 12.5|2 511 R Centro^Norte,42 516 > 08:30"
            << "538 i 0,1,2,1,1,0 534 121 77 528 I 5 232 O 1";
        QTest::newRow("Qb900 mensagem e câmeras todas") << Qb900 << "537 M Chegada^no^cliente 41 I 7"
                                                       << "538 i 0,1,5,1,1,1 0 E 1";
        QTest::newRow("Qb900 510 sozinho") << Qb900 << "510 > 90" << "515 I 120";
        QTest::newRow("Vuzer") << Vuzer << "241 O 1 516 > 08:30 511 R Centro^Norte,42 40 I 17"
                               << "513 I abrir^porta 515 I 120";
        QTest::newRow("Horvalinta") << Horvalinta << "241 O 0 535 c 1" << "513 I x";
        QTest::newRow("Melqurda Light") << MelqurdaLight << "231 E 1 517 O 0 537 M Chegada^no^cliente 221 < 5"
                                        << "0 E 1 232 O 0 528 I 10";
        QTest::newRow("Vorlak Caminhoneiro") << VorlakCaminhoneiro << "231 E 0 510 > 90" << "517 O 1 513 I a";
        // Stored items that the editor does not offer survive the edit.
        QTest::newRow("Vuzer itens fora da lista") << Vuzer << "99999 E 1 241 O 1 232 O 0 511 R Sul,43"
                                                   << "99999 O 1 513 I x 535 c 1";
        QTest::newRow("Qb900 instância 4, grupo e câmera fora da lista")
            << Qb900 << "56 > 12.5|4 99999 > 80 537 M Outra^mensagem" << "534 121 78 538 i 0,1,7,1,1,0 99999 E 1";
        // Codes, states, letters, operators, areas and cameras that no entry offers.
        QTest::newRow("Qb900 valores que a linha não oferece")
            << Qb900 << "231 E 7 231 E 10 231 Z 1 516 ! 08:30 511 R Centro"
            << "65767 E 1 abc E 1 65536 E 1 538 i 0,1 538 i 0,1,3,2,2,0";
        QTest::newRow("Vuzer valores que a linha não oferece")
            << Vuzer << "241 O 5 241 Z 1 516 ! 08:30 511 R Centro 65777 O 1" << "abc E 1 65536 E 1 513 I x";
    }

    // A stored rule opened with Editar gives rows that write it back byte for byte, and the
    // update carries them.
    void textos()
    {
        QFETCH(Registro, registro);
        QFETCH(QString, evento);
        QFETCH(QString, acao);
        std::unique_ptr<frmCadEventoAbstract> w(criar(registro));
        regra(9, evento, acao, w->getTipoEquipamento());
        std::unique_ptr<QSignalSpy> atualizar;
        const QMetaObject* mo = w->metaObject();
        for (int i = mo->methodOffset(); i < mo->methodCount(); ++i)
            if (mo->method(i).methodType() == QMetaMethod::Signal
                && mo->method(i).name().startsWith("atualizarEvento"))
                atualizar.reset(new QSignalSpy(w.get(), ("2" + mo->method(i).methodSignature()).constData()));
        QVERIFY(atualizar && atualizar->isValid());
        emit conf->carregaEventos();
        QCOMPARE(w->lstEventos->count(), 1);
        w->lstEventos->setCurrentRow(0);
        w->btnEditar->click();
        QCOMPARE(w->montarDescricaoEvento(), evento);
        QCOMPARE(acaoDe(w.get()), acao);
        // A rebuilt list does not change the rule being saved.
        emit conf->carregaEventos();
        ModalBoxes caixas;
        w->btnSalvar->click();
        QCOMPARE(caixas.quantidade(), 0);
        QCOMPARE(atualizar->count(), 1);
        QCOMPARE(atualizar->at(0).at(1).value<uint32_t>(), 9u);
        QCOMPARE(atualizar->at(0).at(2).toString(), evento);
        QCOMPARE(atualizar->at(0).at(3).toString(), acao);
    }

    // ------------------------------------------------------------ refusals

    void recusas_data()
    {
        QTest::addColumn<Registro>("registro");
        QTest::addColumn<QString>("caso");
        QTest::addColumn<QStringList>("caixas");

        const QString elevado =
            QStringLiteral("Identificamos um número elevado de alertas.Remova um ou mais alertas e tente salvar novamente");
        for (Registro r : {Qb900, Vuzer, MelqurdaLight}) {
            const QByteArray n = QByteArray::number(int(r));
            QTest::newRow("512 caracteres " + n) << r << "512" << QStringList{elevado};
            QTest::newRow("sem condição " + n) << r << "semCondicao" << QStringList{"Não há nenhum alerta!"};
            QTest::newRow("sem ação " + n) << r << "semAcao" << QStringList{"Não há nenhuma ação!"};
        }
        const QString cinco = QStringLiteral("O valor mínimo é de 5 minutos para ação Intervalo de Posições Satelital");
        const QString cento =
            QStringLiteral("O valor mínimo é de 120 segundos (2 minutos) para a ação Tempo de Envio de Posições");
        QTest::newRow("528 com 4") << Qb900 << "528:4" << QStringList{cinco};
        QTest::newRow("528 com letra") << Qb900 << "528:x" << QStringList{cinco};
        QTest::newRow("528 com 5") << Qb900 << "528:5" << QStringList{};
        QTest::newRow("515 com 119") << Qb900 << "515:119" << QStringList{cento};
        QTest::newRow("515 com 120") << Qb900 << "515:120" << QStringList{};
        QTest::newRow("duas abaixo") << Qb900 << "528:1,515:1" << QStringList{cinco, cento};
    }

    void recusas()
    {
        QFETCH(Registro, registro);
        QFETCH(QString, caso);
        QFETCH(QStringList, caixas);
        std::unique_ptr<frmCadEventoAbstract> w(criar(registro));
        Gravador g;
        g.gravar(w.get());
        w->btnAdicionar->click();
        w->linhasEvento().at(0)->carregar(QStringLiteral("241 O 1"));
        if (caso == QLatin1String("512")) {
            // 65 items of 7 characters and their blanks: 519 characters.
            for (int i = 1; i < 65; ++i)
                w->adicionarItemEvento(QStringLiteral("241 O 1"));
        } else if (caso == QLatin1String("semCondicao")) {
            delete w->linhasEvento().at(0);
        } else if (caso == QLatin1String("semAcao")) {
            delete w->linhasAcao().at(0);
        } else {
            delete w->linhasAcao().at(0);
            for (const QString& a : caso.split(QLatin1Char(','))) {
                w->adicionarItemAcao(a.section(QLatin1Char(':'), 0, 0) + QStringLiteral(" I 1"));
                w->linhasAcao().last()->ledValor->setText(a.section(QLatin1Char(':'), 1));
            }
        }
        const int condicoes = w->linhasEvento().size();
        ModalBoxes modais;
        w->btnSalvar->click();
        QStringList vistas;
        for (const ModalBoxes::Caixa& c : modais.caixas())
            vistas << c.texto;
        QCOMPARE(vistas, caixas);
        if (caixas.isEmpty()) {
            QCOMPARE(g.pedidos.value(0), QStringLiteral("inserirEventoQb900"));
            return;
        }
        QVERIFY(g.pedidos.isEmpty());
        QVERIFY(w->btnSalvar->isEnabled());
        QCOMPARE(w->linhasEvento().size(), condicoes);
    }

    // A Wrp8 macro condition goes only with a macro: a layout whose keys are not in the cache
    // lists none, and Salvar is refused with a box, nothing asked.
    void macroWrp8_data()
    {
        QTest::addColumn<bool>("teclas");
        QTest::newRow("sem macros") << false;
        QTest::newRow("com macro") << true;
    }
    void macroWrp8()
    {
        QFETCH(bool, teclas);
        QVERIFY(bd().inserirLayoutMacroWrp8(5, QStringLiteral("Teclado^Wrp8^1"), QStringLiteral("ana")));
        if (teclas)
            QVERIFY(bd().inserirDetalheMacroWrp8(5, 1, 1, QStringLiteral("Texto^Pernoite")));
        frmCadEventoVorlakCaminhoneiro w(nullptr, conf.get());
        Gravador g;
        g.gravar(&w);
        QSignalSpy inserir(&w, &frmCadEventoVorlakCaminhoneiro::inserirEventoVorlakCaminhoneiro);
        sFrameEventoItemAbstract* l = linhaWrp8(w);
        QVERIFY(l);
        QCOMPARE(l->cboLayoutWrp8->currentText(), QStringLiteral("Teclado Wrp8 1"));
        QCOMPARE(l->cboMacroWrp8->count(), teclas ? 1 : 0);
        ModalBoxes modais;
        w.btnSalvar->click();
        if (!teclas) {
            QCOMPARE(modais.quantidade(), 1);
            QCOMPARE(modais.ultima().texto, QStringLiteral("Existe item sem macro selecionada."));
            QVERIFY(g.pedidos.isEmpty());
            return;
        }
        QCOMPARE(modais.quantidade(), 0);
        QCOMPARE(inserir.count(), 1);
        QCOMPARE(inserir.at(0).at(1).toString(), QStringLiteral("673 M 5&1&1&Texto^Pernoite"));
    }

    // A Wrp8 layout the service deleted is offered in the rows no more; a row that shows it
    // keeps the choice as an unknown layout, as it shows a stored one the cache lacks.
    void layoutWrp8Excluido_data()
    {
        QTest::addColumn<uint32_t>("excluido");
        QTest::newRow("outro layout") << 6u;
        QTest::newRow("o layout escolhido") << 5u;
    }
    void layoutWrp8Excluido()
    {
        QFETCH(uint32_t, excluido);
        QVERIFY(bd().inserirLayoutMacroWrp8(5, QStringLiteral("Teclado^Wrp8^1"), QStringLiteral("ana")));
        QVERIFY(bd().inserirLayoutMacroWrp8(6, QStringLiteral("Teclado^Wrp8^2"), QStringLiteral("ana")));
        QVERIFY(bd().inserirDetalheMacroWrp8(5, 1, 1, QStringLiteral("Texto^Pernoite")));
        frmCadEventoVorlakCaminhoneiro w(nullptr, conf.get());
        QSignalSpy inserir(&w, &frmCadEventoVorlakCaminhoneiro::inserirEventoVorlakCaminhoneiro);
        sFrameEventoItemAbstract* l = linhaWrp8(w);
        QVERIFY(l);
        QCOMPARE(dadosDe(l->cboLayoutWrp8), (QStringList{"5", "6"}));
        QCOMPARE(l->cboLayoutWrp8->currentData().toString(), QStringLiteral("5"));
        // Another kind's delete of the same id takes nothing.
        conf->gravacoes()->anunciarExclusao(QStringLiteral("layoutKx61"), excluido);
        QCOMPARE(dadosDe(l->cboLayoutWrp8), (QStringList{"5", "6"}));
        conf->gravacoes()->anunciarExclusao(QStringLiteral("layoutWrp8"), excluido);
        if (excluido == 6) {
            QCOMPARE(dadosDe(l->cboLayoutWrp8), QStringList{"5"});
            QCOMPARE(l->cboLayoutWrp8->currentText(), QStringLiteral("Teclado Wrp8 1"));
        } else {
            QCOMPARE(dadosDe(l->cboLayoutWrp8), (QStringList{"5", "6"}));
            QCOMPARE(l->cboLayoutWrp8->currentText(), QStringLiteral("código 5 desconhecido"));
        }
        QCOMPARE(l->cboLayoutWrp8->currentData().toString(), QStringLiteral("5"));
        QCOMPARE(l->cboMacroWrp8->currentText(), QStringLiteral("Texto Pernoite"));
        ModalBoxes modais;
        w.btnSalvar->click();
        QCOMPARE(modais.quantidade(), 0);
        QCOMPARE(inserir.count(), 1);
        QCOMPARE(inserir.at(0).at(1).toString(), QStringLiteral("673 M 5&1&1&Texto^Pernoite"));
    }

    // A record a Qb900 row offers, deleted at the service, is offered no more; the row that
    // shows it keeps the choice as an unknown record; another kind's delete takes nothing.
    void opcaoExcluidaQb900_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("outroTipo");
        QTest::addColumn<uint32_t>("excluido");
        QTest::newRow("layout, outro") << "540 84 80" << "layoutAcaoQb900" << "acaoEmbarcada" << 81u;
        QTest::newRow("layout, o escolhido") << "540 84 80" << "layoutAcaoQb900" << "acaoEmbarcada" << 80u;
        QTest::newRow("grupo de comandos, outro") << "534 121 77" << "grupoComando" << "layoutAcaoQb900" << 78u;
        QTest::newRow("grupo de comandos, o escolhido")
            << "534 121 77" << "grupoComando" << "layoutAcaoQb900" << 77u;
    }
    void opcaoExcluidaQb900()
    {
        QFETCH(QString, item);
        QFETCH(QString, tipo);
        QFETCH(QString, outroTipo);
        QFETCH(uint32_t, excluido);
        bd().insAtuador(dadosAtuador(540, QStringLiteral("Layout de ações"), 'T', 2));
        conf->insLayoutAcaoEmbarcadaQb900(80, QStringLiteral("Layout Norte"));
        conf->insLayoutAcaoEmbarcadaQb900(81, QStringLiteral("Layout Sul"));
        bd().insGrupoComando(78, QStringLiteral("Desbloqueio geral"), QString());
        frmCadEventoQb900 w(nullptr, conf.get());
        w.btnAdicionar->click();
        sFrameEventoItemAbstract* l = w.linhasAcao().at(0);
        l->carregar(item);
        const QString escolhido = item.section(QLatin1Char(' '), 2);
        const QString id = QString::number(excluido);
        QCOMPARE(l->cboOperador->currentData().toString(), escolhido);
        const QStringList antes = dadosDe(l->cboOperador);
        const QString textoAntes = l->cboOperador->currentText();
        QVERIFY(antes.contains(id));
        conf->gravacoes()->anunciarExclusao(outroTipo, excluido);
        QCOMPARE(dadosDe(l->cboOperador), antes);
        conf->gravacoes()->anunciarExclusao(tipo, excluido);
        if (id == escolhido) {
            QCOMPARE(dadosDe(l->cboOperador), antes);
            QCOMPARE(l->cboOperador->currentText(), QStringLiteral("código %1 desconhecido").arg(id));
        } else {
            QStringList restantes = antes;
            restantes.removeAll(id);
            QCOMPARE(dadosDe(l->cboOperador), restantes);
            QCOMPARE(l->cboOperador->currentText(), textoAntes);
        }
        QCOMPARE(l->cboOperador->currentData().toString(), escolhido);
    }

    // ------------------------------------------------------------ Qb900 rows

    void condicaoUnica()
    {
        frmCadEventoQb900 w(nullptr, conf.get());
        w.btnAdicionar->click();
        auto tem510 = [](sFrameEventoItemAbstract* l) { return l->cboEvento->findData(QStringLiteral("510")) >= 0; };
        QVERIFY(tem510(w.linhasEvento().at(0)));
        w.adicionarItemEvento();
        QVERIFY(!tem510(w.linhasEvento().at(0)));
        QVERIFY(!tem510(w.linhasEvento().at(1)));
        emit w.linhasEvento().at(0)->removerItemEvento(w.linhasEvento().at(0));
        QCOMPARE(w.linhasEvento().size(), 1);
        const QStringList itens = dadosDe(w.linhasEvento().at(0)->cboEvento);
        QCOMPARE(itens.count(QStringLiteral("510")), 1);
        // Back in the place of its text, before "Área".
        QCOMPARE(itens.indexOf(QStringLiteral("510")), itens.size() - 2);
        // "-" on the only row changes nothing.
        emit w.linhasEvento().at(0)->removerItemEvento(w.linhasEvento().at(0));
        QCOMPARE(w.linhasEvento().size(), 1);
        QCOMPARE(dadosDe(w.linhasEvento().at(0)->cboEvento).count(QStringLiteral("510")), 1);
    }

    // ------------------------------------------------------------ requests

    void pedidos_data()
    {
        QTest::addColumn<Registro>("registro");
        QTest::addColumn<QStringList>("abrir");
        QTest::addColumn<QStringList>("salvar");
        QTest::addColumn<QStringList>("excluir");

        const QStringList qb{"getMensagensKx71", "getAreasQb900", "getPontosReferenciaQb900"};
        const QStringList fim{"getGrupoComandoQb900", "getLayoutAcaoEmbarcadaQb900", "getEventosEntidadeQb900",
                              "getAssociacaoEventoVeiculoQb900"};
        QTest::newRow("Qb900") << Qb900 << qb + QStringList{"getPontosReferenciaEmbarcadosYmr"} + fim
                               << QStringList{"inserirEventoQb900", "getMensagensKx71", "getAreasQb900",
                                              "getPontosReferenciaEmbarcadosYmr", "getPontosReferenciaQb900"}
                                      + fim
                               << QStringList{"excluirEventoQb900"} + qb + fim;
        QTest::newRow("Vuzer") << Vuzer << QStringList{"getEventosEntidadeVuzer", "getAssociacaoEventoVeiculoVuzer"}
                               << QStringList{"inserirEventoVuzer", "getEventosEntidadeVuzer",
                                              "getAssociacaoEventoVeiculoVuzer"}
                               << QStringList{"excluirEventoVuzer"};
        QTest::newRow("Horvalinta") << Horvalinta
                                    << QStringList{"getEventosEntidadeHorvalinta",
                                                   "getAssociacaoEventoVeiculoHorvalinta"}
                                    << QStringList{"inserirEventoHorvalinta", "getEventosEntidadeHorvalinta",
                                                   "getAssociacaoEventoVeiculoHorvalinta"}
                                    << QStringList{"excluirEventoHorvalinta"};
        QTest::newRow("Melqurda Light") << MelqurdaLight
                                        << QStringList{"getEventosEntidadeMelqurdaLight",
                                                       "getAssociacaoEventoVeiculoMelqurdaLight"}
                                        << QStringList{"inserirEventoMelqurdaLight", "getEventosEntidadeMelqurdaLight",
                                                       "getAssociacaoEventoVeiculoMelqurdaLight"}
                                        << QStringList{"excluirEventoMelqurdaLight"};
        QTest::newRow("Vorlak Caminhoneiro")
            << VorlakCaminhoneiro
            << QStringList{"getMensagensKx71", "getLayoutWrp8", "getEventosEntidadeVorlakCaminhoneiro",
                           "getAssociacaoEventoVeiculoVorlakCaminhoneiro"}
            << QStringList{"inserirEventoVorlakCaminhoneiro", "getEventosEntidadeVorlakCaminhoneiro",
                           "getAssociacaoEventoVeiculoVorlakCaminhoneiro"}
            << QStringList{"excluirEventoVorlakCaminhoneiro"};
    }

    void pedidos()
    {
        QFETCH(Registro, registro);
        QFETCH(QStringList, abrir);
        QFETCH(QStringList, salvar);
        QFETCH(QStringList, excluir);
        std::unique_ptr<frmCadEventoAbstract> w(criar(registro));
        regra(3, QStringLiteral("241 O 1"), QStringLiteral("513 I x"), registro == Qb900 ? 2 : w->getTipoEquipamento());
        conf->insEvento_veiculo(3, 1);
        Gravador g;
        g.gravar(w.get());
        w->show();
        QCOMPARE(g.pedidos, abrir);
        for (int i = 0; i < g.pedidos.size(); ++i)
            QCOMPARE(g.solicitantes.at(i), g.pedidos.at(i) == QLatin1String("getMensagensKx71")
                                               ? static_cast<QObject*>(conf.get())
                                               : static_cast<QObject*>(w.get()));
        QVERIFY(!w->isVisible());
        if (registro == Qb900)
            QVERIFY(conf->getEventoVeiculosDentro(3, 2).isEmpty());

        g.pedidos.clear();
        w->btnAdicionar->click();
        w->linhasEvento().at(0)->carregar(QStringLiteral("241 O 1"));
        w->btnSalvar->click();
        QCOMPARE(g.pedidos, salvar);
        if (registro == Qb900)
            QCOMPARE(conf->getEventos(2).size(), 1);   // header only

        regra(3, QStringLiteral("241 O 1"), QStringLiteral("513 I x"), registro == Qb900 ? 2 : w->getTipoEquipamento());
        emit conf->carregaEventos();
        w->lstEventos->setCurrentRow(0);
        g.pedidos.clear();
        ModalBoxes caixas;
        caixas.responder(QStringLiteral("&Sim"));
        w->btnExcluir->click();
        QCOMPARE(g.pedidos, excluir);
    }

    // A "*novo" entry left by a closed addition opens no edit, so no update for id 0.
    void novoFechadoNaoEdita()
    {
        frmCadEventoQb900 w(nullptr, conf.get());
        QSignalSpy atualizar(&w, &frmCadEventoQb900::atualizarEventoQb900);
        w.btnAdicionar->click();
        w.reject();
        QCOMPARE(w.lstEventos->currentItem()->text(), QStringLiteral("*novo"));
        w.btnEditar->click();
        QVERIFY(!w.btnSalvar->isEnabled());
        QVERIFY(w.linhasEvento().isEmpty());
        QCOMPARE(atualizar.count(), 0);
    }

    // ------------------------------------------------------------ links answer

    void respostaDasAssociacoes()
    {
        regra(4, QStringLiteral("241 O 1"), QStringLiteral("513 I x"), 7);
        frmCadEventoVuzer w(nullptr, conf.get());
        frmCadEventoHorvalinta outra(nullptr, conf.get());
        w.getAssociacaoEventoVeiculoVuzerOk(conf->novoComando(286, QVariant(), &outra));
        QVERIFY(!w.isVisible());
        QCOMPARE(w.lstEventos->count(), 0);
        w.btnAdicionar->click();
        w.getAssociacaoEventoVeiculoVuzerOk(conf->novoComando(286, QVariant(), &w));
        QVERIFY(w.isVisible());
        QCOMPARE(w.lstEventos->count(), 1);
        QCOMPARE(w.lstEventos->currentRow(), 0);
        QVERIFY(!w.btnSalvar->isEnabled());
        QVERIFY(w.linhasEvento().isEmpty());
    }

    void wrp8SoDaPropriaJanela()
    {
        frmCadEventoVorlakCaminhoneiro w(nullptr, conf.get());
        QSignalSpy detalhes(&w, &frmCadEventoVorlakCaminhoneiro::getDetalhesLayoutWrp8);
        const QList<uint32_t> oids{7, 8, 9};
        const QStringList nomes{"Frota", "Rota"};
        w.getLayoutWrp8Ok(conf->novoComando(353, QVariant(), this), oids, nomes, {});
        QCOMPARE(detalhes.count(), 0);
        w.getLayoutWrp8Ok(conf->novoComando(353, QVariant(), &w), oids, nomes, {});
        QCOMPARE(detalhes.count(), 2);
        QCOMPARE(detalhes.at(1).at(1).value<uint32_t>(), 8u);
        QCOMPARE(detalhes.at(1).at(2).toString(), QStringLiteral("Rota"));
    }

    void modoConfiguracao_data()
    {
        QTest::addColumn<Registro>("registro");
        QTest::newRow("Qb900") << Qb900;
        QTest::newRow("Melqurda Light") << MelqurdaLight;
        QTest::newRow("Vorlak Caminhoneiro") << VorlakCaminhoneiro;
    }

    void modoConfiguracao()
    {
        QFETCH(Registro, registro);
        conf->setLoginAdministrador(true);
        std::unique_ptr<frmCadEventoAbstract> w(criar(registro));
        w->show();
        QCOMPARE(w->btnAtualizar->isHidden(), registro != VorlakCaminhoneiro);
        QCOMPARE(w->lstVeiculosFora->isHidden(), registro != VorlakCaminhoneiro);
    }

    void semPermissao()
    {
        conf->setPermissaoVisualizacao(~uint64_t(2));
        frmCadEventoQb900 w(nullptr, conf.get());
        Gravador g;
        g.gravar(&w);
        ModalBoxes caixas;
        w.show();
        QCOMPARE(caixas.quantidade(), 1);
        QCOMPARE(caixas.ultima().titulo, QStringLiteral("Restrição"));
        QCOMPARE(caixas.ultima().texto, QStringLiteral("Permissão negada!"));
        QVERIFY(g.pedidos.isEmpty());
    }

    // ------------------------------------------------------------ hidden stored items

    void itemQueALinhaNaoMostra_data()
    {
        QTest::addColumn<QString>("resposta");
        QTest::newRow("Não") << "&Não";
        QTest::newRow("Sim") << "&Sim";
    }

    // Melqurda Light rows cannot show a stored 529: saving names it and asks first.
    void itemQueALinhaNaoMostra()
    {
        QFETCH(QString, resposta);
        regra(6, QStringLiteral("241 O 1"), QStringLiteral("513 I x 529 I 1"), 9);
        frmCadEventoMelqurdaLight w(nullptr, conf.get());
        QSignalSpy atualizar(&w, &frmCadEventoMelqurdaLight::atualizarEventoMelqurdaLight);
        emit conf->carregaEventos();
        w.lstEventos->setCurrentRow(0);
        w.btnEditar->click();
        ModalBoxes caixas;
        caixas.responder(resposta);
        w.btnSalvar->click();
        QCOMPARE(caixas.quantidade(), 1);
        QVERIFY(caixas.ultima().texto.contains(QStringLiteral("Limpar (529 I 1)")));
        QCOMPARE(atualizar.count(), resposta == QLatin1String("&Sim") ? 1 : 0);
        QCOMPARE(w.btnSalvar->isEnabled(), resposta == QStringLiteral("&Não"));
    }

    // ------------------------------------------------------------ Qb900 wait window

    void esperaQb900_data()
    {
        QTest::addColumn<QString>("fim");
        QTest::newRow("resposta das associações") << "resposta";
        QTest::newRow("150 recusado") << "recusa150";
        QTest::newRow("152 recusado") << "recusa152";
        QTest::newRow("conexão caída") << "queda";
        QTest::newRow("tempo esgotado") << "tempo";
    }

    void esperaQb900()
    {
        QFETCH(QString, fim);
        regra(5, QStringLiteral("241 O 1"), QStringLiteral("513 I x"), 2);
        conf->insEvento_veiculo(5, 1);
        frmCadEventoQb900 w(nullptr, conf.get());
        w.setTempoMaximoAguarde(600000);
        QMap<QString, uint16_t> tickets;
        QStringList pedidos;
        connect(&w, &frmCadEventoQb900::associarEventoVeiculosQb900, this, [&](QObject*, uint32_t eveoid,
                                                                                QList<uint32_t> v) {
            pedidos << QStringLiteral("150:%1:%2").arg(eveoid).arg(v.size());
            tickets[QStringLiteral("150")] = conf->novoComando(150, QVariant(), &w);
        });
        connect(&w, &frmCadEventoQb900::getAssociacaoEventoVeiculoQb900, this, [&] {
            pedidos << QStringLiteral("152");
            tickets[QStringLiteral("152")] = conf->novoComando(152, QVariant(), &w);
        });
        emit conf->carregaEventos();
        w.lstEventos->setCurrentRow(0);
        w.lstVeiculosDentro->clear();   // every vehicle taken off the rule

        bool visto = false;
        bool outraIgnorada = false;
        ModalBoxes caixas;
        caixas.aoAbrir([&](QDialog* j) {
            visto = j == &w.janelaAguarde;
            const uint16_t outro = conf->novoComando(152, QVariant(), this);
            w.comandoRecusado(152, outro, QStringLiteral("x"));
            w.getAssociacaoEventoVeiculoQb900Ok(outro);
            outraIgnorada = w.janelaAguarde.isAguardando();
            if (fim == QLatin1String("resposta"))
                w.getAssociacaoEventoVeiculoQb900Ok(tickets.value(QStringLiteral("152")));
            else if (fim == QLatin1String("recusa150"))
                w.comandoRecusado(150, tickets.value(QStringLiteral("150")), QStringLiteral("Falha"));
            else if (fim == QLatin1String("recusa152"))
                w.comandoRecusado(152, tickets.value(QStringLiteral("152")), QStringLiteral("Falha"));
            else if (fim == QLatin1String("queda"))
                w.fecharJanelaAguardeYmr();
            else if (fim == QLatin1String("tempo"))
                w.setTempoMaximoAguarde(20);   // restarts the running wait: it ends on its own
        });
        w.btnAtualizar->click();
        QVERIFY(visto);
        QVERIFY(outraIgnorada);
        QVERIFY(!w.janelaAguarde.isVisible());
        QVERIFY(!w.janelaAguarde.isAguardando());
        QCOMPARE(pedidos, (QStringList{"150:5:0", "152"}));
        // The cached links were dropped before the reload.
        QVERIFY(conf->getEventoVeiculosDentro(5, 2).isEmpty());
        QCOMPARE(w.isVisible(), fim == QLatin1String("resposta"));
    }
};

QTEST_MAIN(tst_cadeventolinhas)
#include "tst_cadeventolinhas.moc"
