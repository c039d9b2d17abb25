// The alert-rule registers offscreen over a filled cache: the texts written from real rule
// rows with their checks, the modes and markers of the rule list, the limits of both
// families, the vehicles moved under a rule and the Dlv wait window.
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QtTest>

#include <functional>
#include <memory>

#include "alerts/frmcadevento.h"
#include "alerts/frmcadeventodlv.h"
#include "cache/dados.h"
#include "state/cliconf.h"
#include "core/dadosatuador.h"
#include "core/dadoscliente.h"
#include "core/dadospontoreferencia.h"
#include "core/dadosveiculo.h"
#include "modalboxes.h"
#include "widgets/sframeeventoitem.h"
#include "textoslista.h"

namespace {

const struct
{
    uint16_t codigo;
    const char* descricao;
    char letra;
    uint8_t mascara;
} CATALOGO[] = {
    {12, "Porta lateral", 'E', 5},        {13, "Porta traseira", 'E', 5},     {21, "Sirene", 'S', 5},
    {22, "Trava", 'S', 5},                {30, "Velocidade", '<', 5},         {245, "Ignição ligada", 'O', 1},
    {513, "Texto", 'I', 1},               {70, "Cerca", 'c', 1},              {45, "Área", 'r', 5},
    {60, "Ponto", 'p', 5},                {508, "Mensagem Kx61", 'M', 1},     {531, "Mensagem Zolb", 'M', 1},
    {219, "Reservado", 'E', 5},           {515, "Tempo de envio", 'A', 5},    {528, "Intervalo satelital", 'A', 5},
    {517, "Sensor virtual", 'S', 5},      {529, "Limpar", 'A', 5},            {534, "Grupo de comandos", 'y', 1},
    {536, "Ação embarcada", 'T', 1},
};

using Condicoes = QStringList;

QStringList dadosDe(const QComboBox* c)
{
    QStringList r;
    for (int i = 0; i < c->count(); ++i)
        r << c->itemData(i).toString();
    return r;
}

// Picks the kind of a row as the operator does, then types the value when given.
void escolher(sFrameEventoItemAbstract* l, int codigo, const QString& valor = QString())
{
    const int i = l->cboEvento->findData(QString::number(codigo));
    QVERIFY2(i >= 0, qPrintable(QString::number(codigo)));
    l->cboEvento->setCurrentIndex(i);
    l->cboEventoAtivado(i);
    if (!valor.isNull())
        l->ledValor->setText(valor);
}

} // namespace

class tst_cadevento : public QObject
{
    Q_OBJECT

    std::unique_ptr<cliConf> conf;

    ::dados& bd() { return *conf->getBd(); }

    void veiculo(uint32_t id, const QString& placa, uint8_t sensor, uint8_t atuador, uint8_t modelo = 0,
                 uint8_t classe = 5)
    {
        dadosVeiculo v;
        v.veioid = id;
        v.veiplaca = placa;
        v.veiclioid = 1;
        v.veiEquipModelo = modelo;
        v.veiEquipClasse = classe;
        v.veisensor1 = sensor;
        v.veiatuador1 = atuador;
        bd().insVeiculo(v, 0);
    }

    // A rule of the cache, shown in a fresh list.
    void regra(uint32_t eveoid, const QString& evento, const QString& acao, uint8_t tipo = 1)
    {
        conf->insEvento(eveoid, evento, acao, QStringLiteral("ana"), tipo, QStringLiteral("America/Sao_Paulo"));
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
        bd().insPontoReferencia(dadosPontoReferencia(1, 9, QStringLiteral("Posto Central"), QString(), 0, 0, 0, 0,
                                                     QString(), 1, QStringLiteral("ana"), 1));
        bd().insMensagem_teclado(QStringLiteral("Chegada no cliente"), 0);
        bd().insMensagem_teclado(QStringLiteral("Saída da base"), 0);
        bd().insMensagem_teclado(QStringLiteral("Só uma Zolb"), 1);
        bd().insGrupoComando(77, QStringLiteral("Bloqueio geral"), QString());
        bd().insCliente(dadosCliente(1, QStringLiteral("Transportes Lima"), QString(), QString()));
    }

    void cleanup() { conf.reset(); }

    // ------------------------------------------------------------ writers

    void escritores_data()
    {
        QTest::addColumn<QStringList>("condicoes");
        QTest::addColumn<QStringList>("acoes");
        QTest::addColumn<QString>("evento");
        QTest::addColumn<QString>("acao");

        QTest::newRow("área") << QStringList{"45 R Centro^Norte,42"} << QStringList{"21 O 1"}
                              << "45 R Centro^Norte,42" << "21 O 1";
        QTest::newRow("ponto, id primeiro") << QStringList{"60 p 9,Posto^Central"} << QStringList{"21 O 0"}
                                            << "60 p 9,Posto^Central" << "21 O 0";
        QTest::newRow("mensagem e o item seguinte")
            << QStringList{"508 M Chegada^no^cliente", "12 E 1"} << QStringList{"22 O 1"}
            << "508 M Chegada^no^cliente 12 E 1" << "22 O 1";
        QTest::newRow("nenhuma entre duas") << QStringList{"30 > 80"} << QStringList{"21 O 1", "-1 O 0", "22 O 0"}
                                           << "30 > 80" << "21 O 1 22 O 0";
        QTest::newRow("só nenhuma") << QStringList{"12 E 0"} << QStringList{"-1 O 0", "-1 O 0"} << "12 E 0" << "";
        QTest::newRow("grupo e todos os sensores")
            << QStringList{"70 c 1"} << QStringList{"534 121 77", "0 E 1"} << "70 c 1" << "534 121 77 0 E 1";
    }

    void escritores()
    {
        QFETCH(QStringList, condicoes);
        QFETCH(QStringList, acoes);
        QFETCH(QString, evento);
        QFETCH(QString, acao);
        frmCadEvento w(nullptr, conf.get());
        for (const QString& c : condicoes)
            w.adicionarItemEvento(c);
        for (const QString& a : acoes)
            w.adicionarItemAcao(a);
        QCOMPARE(w.montarDescricaoEvento(), evento);
        const QPair<bool, QString> r = w.montarDescricaoAcao();
        QCOMPARE(r.first, false);
        QCOMPARE(r.second, acao);
    }

    void areaEscolhidaNaLinha()
    {
        frmCadEvento w(nullptr, conf.get());
        w.adicionarItemEvento();
        sFrameEventoItemAbstract* l = w.linhasEvento().at(0);
        escolher(l, 45);
        l->cboOpcao->setCurrentIndex(l->cboOpcao->findText(QStringLiteral("DENTRO")));
        l->cboOperador->setCurrentIndex(l->cboOperador->findText(QStringLiteral("Centro Norte")));
        QCOMPARE(w.montarDescricaoEvento(), QStringLiteral("45 R Centro^Norte,42"));
    }

    void valorDaCondicaoAparado()
    {
        frmCadEvento w(nullptr, conf.get());
        w.adicionarItemEvento();
        w.adicionarItemEvento();
        escolher(w.linhasEvento().at(0), 513, QStringLiteral(" a b "));
        escolher(w.linhasEvento().at(1), 12);
        QCOMPARE(w.montarDescricaoEvento(), QStringLiteral("513 I a^b 12 E 0"));
    }

    void catalogoDasLinhas()
    {
        frmCadEvento w(nullptr, conf.get());
        w.adicionarItemEvento();
        w.adicionarItemAcao();
        // Kx61 messages count two, the Zolb list one: only the first message kind.
        const QStringList condicoes = dadosDe(w.linhasEvento().at(0)->cboEvento);
        QCOMPARE(condicoes,
                 (QStringList{"12", "13", "517", "21", "22", "245", "30", "513", "70", "45", "60", "508"}));
        QCOMPARE(dadosDe(w.linhasAcao().at(0)->cboEvento),
                 (QStringList{"-1", "0", "12", "13", "21", "22", "528", "515", "534", "536"}));
        QCOMPARE(w.linhasAcao().at(0)->cboEvento->currentText(), QStringLiteral("Nenhuma"));
        QCOMPARE(w.montarDescricaoEvento(), QStringLiteral("12 E 0"));

        frmCadEventoDlv d(nullptr, conf.get());
        d.adicionarItemEvento();
        d.adicionarItemAcao();
        QCOMPARE(dadosDe(d.linhasEvento().at(0)->cboEvento),
                 (QStringList{"12", "13", "517", "21", "22", "30", "60", "45"}));
        QCOMPARE(dadosDe(d.linhasAcao().at(0)->cboEvento),
                 (QStringList{"-1", "0", "12", "13", "21", "22", "528", "529", "515"}));
    }

    void minimosDasAcoes_data()
    {
        QTest::addColumn<int>("codigo");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QString>("caixa");

        const QString satelital =
            QStringLiteral("O valor mínimo é de 5 minutos para ação Intervalo de Posições Satelital");
        const QString envio =
            QStringLiteral("O valor mínimo é de 120 segundos (2 minutos) para a ação Tempo de Envio de Posições");
        QTest::newRow("528 com 4") << 528 << "4" << satelital;
        QTest::newRow("528 com x") << 528 << "x" << satelital;
        QTest::newRow("528 com 5") << 528 << "5" << QString();
        QTest::newRow("515 com 119") << 515 << "119" << envio;
        QTest::newRow("515 com 120") << 515 << " 120 " << QString();
    }

    void minimosDasAcoes()
    {
        QFETCH(int, codigo);
        QFETCH(QString, valor);
        QFETCH(QString, caixa);
        frmCadEvento w(nullptr, conf.get());
        QSignalSpy inserir(&w, &frmCadEvento::inserirEvento);
        w.btnAdicionar->click();
        escolher(w.linhasAcao().at(0), codigo, valor);
        ModalBoxes caixas;
        const QPair<bool, QString> r = w.montarDescricaoAcao();
        QCOMPARE(r.first, !caixa.isEmpty());
        QCOMPARE(r.second, QStringLiteral("%1 I %2").arg(codigo).arg(valor.trimmed()));
        w.btnSalvar->click();
        QStringList vistas;
        for (const ModalBoxes::Caixa& c : caixas.caixas())
            vistas << c.texto;
        const QStringList esperadas = caixa.isEmpty() ? QStringList() : QStringList{caixa, caixa};
        QCOMPARE(vistas, esperadas);
        QCOMPARE(inserir.count(), caixa.isEmpty() ? 1 : 0);
    }

    void duasAcoesForaDoMinimo()
    {
        frmCadEvento w(nullptr, conf.get());
        w.adicionarItemAcao(QStringLiteral("528 I 1"));
        w.adicionarItemAcao(QStringLiteral("515 I 10"));
        ModalBoxes caixas;
        QVERIFY(w.montarDescricaoAcao().first);
        QCOMPARE(caixas.quantidade(), 2);

        // The Dlv family writes any value, without a box.
        frmCadEventoDlv d(nullptr, conf.get());
        d.adicionarItemAcao(QStringLiteral("528 I 1"));
        QCOMPARE(d.montarDescricaoAcao(), QStringLiteral("528 I 1"));
        QCOMPARE(caixas.quantidade(), 2);
    }

    void palavraVaziaRecusada_data()
    {
        QTest::addColumn<int>("caso");
        QTest::newRow("valor vazio") << 0;
        QTest::newRow("mensagem sem item atual") << 1;
        QTest::newRow("valor só com brancos") << 2;
    }

    void palavraVaziaRecusada()
    {
        QFETCH(int, caso);
        frmCadEvento w(nullptr, conf.get());
        QSignalSpy inserir(&w, &frmCadEvento::inserirEvento);
        w.btnAdicionar->click();
        sFrameEventoItemAbstract* c = w.linhasEvento().at(0);
        if (caso == 0) {
            escolher(c, 513, QString());
        } else if (caso == 1) {
            escolher(c, 508);
            c->cboOperador->setCurrentIndex(-1);
        } else {
            escolher(c, 513, QStringLiteral("   "));
        }
        ModalBoxes caixas;
        w.btnSalvar->click();
        QCOMPARE(inserir.count(), 0);
        QCOMPARE(caixas.ultima().texto, QStringLiteral("Existe item sem valor preenchido."));
        QCOMPARE(caixas.ultima().titulo, QStringLiteral("Cadastro de Alertas"));
        // The editor stays open for a correction.
        QVERIFY(w.btnSalvar->isEnabled());
        QCOMPARE(w.linhasEvento().size(), 1);
    }

    // ------------------------------------------------------------ modes and markers

    void modos_data()
    {
        QTest::addColumn<QString>("passos");
        QTest::addColumn<QStringList>("lista");
        QTest::addColumn<bool>("listaHabilitada");
        QTest::addColumn<bool>("salvarHabilitado");
        QTest::addColumn<QString>("textoExcluir");
        QTest::addColumn<bool>("associacaoVisivel");
        QTest::addColumn<int>("linhas");

        QTest::newRow("navegação") << "" << QStringList{"2", "1"} << true << false << "E&xcluir" << true << 0;
        QTest::newRow("novo") << "a" << QStringList{"2", "1", "*novo"} << false << true << "&Cancelar" << false << 2;
        QTest::newRow("edição") << "e" << QStringList{"*2", "1"} << false << true << "&Cancelar" << false << 3;
        QTest::newRow("novo cancelado") << "ac" << QStringList{"2", "1"} << true << false << "E&xcluir" << true << 0;
        QTest::newRow("edição cancelada") << "ec" << QStringList{"2", "1"} << true << false << "E&xcluir" << true
                                          << 0;
        QTest::newRow("novo salvo") << "as" << QStringList{"2", "1", "*novo"} << true << false << "E&xcluir" << true
                                    << 0;
        QTest::newRow("edição salva") << "es" << QStringList{"*2", "1"} << true << false << "E&xcluir" << true << 0;
        QTest::newRow("lista refeita na edição")
            << "eL" << QStringList{"2", "1"} << false << true << "&Cancelar" << false << 3;
        QTest::newRow("edição cancelada sem item atual")
            << "eLc" << QStringList{"2", "1"} << true << false << "E&xcluir" << true << 0;
        QTest::newRow("novo cancelado sem item atual")
            << "aLc" << QStringList{"2", "1"} << true << false << "E&xcluir" << true << 0;
    }

    void modos()
    {
        QFETCH(QString, passos);
        QFETCH(QStringList, lista);
        QFETCH(bool, listaHabilitada);
        QFETCH(bool, salvarHabilitado);
        QFETCH(QString, textoExcluir);
        QFETCH(bool, associacaoVisivel);
        QFETCH(int, linhas);

        regra(1, QStringLiteral("12 E 1"), QStringLiteral("21 O 1"));
        regra(2, QStringLiteral("12 E 0 30 > 80"), QStringLiteral("22 O 1"));
        frmCadEvento w(nullptr, conf.get());
        emit conf->carregaEventos();
        w.lstEventos->setCurrentRow(0);
        ModalBoxes caixas;
        for (const QChar p : passos) {
            if (p == QLatin1Char('a'))
                w.btnAdicionar->click();
            else if (p == QLatin1Char('e'))
                w.btnEditar->click();
            else if (p == QLatin1Char('c'))
                w.btnExcluir->click();
            else if (p == QLatin1Char('s'))
                w.btnSalvar->click();
            else if (p == QLatin1Char('L'))
                emit conf->carregaEventos();
        }
        QCOMPARE(caixas.quantidade(), 0);
        QStringList marcas;
        for (int i = 0; i < w.lstEventos->count(); ++i) {
            const QString t = w.lstEventos->item(i)->text();
            const uint32_t id = w.lstEventos->item(i)->data(Qt::UserRole).toUInt();
            marcas << (t == QLatin1String("*novo") ? t : (t.startsWith(QLatin1Char('*')) ? "*" : "") + QString::number(id));
        }
        QCOMPARE(marcas, lista);
        QCOMPARE(w.lstEventos->isEnabled(), listaHabilitada);
        QCOMPARE(w.btnAdicionar->isEnabled(), listaHabilitada);
        QCOMPARE(w.btnEditar->isEnabled(), listaHabilitada);
        QCOMPARE(w.btnSalvar->isEnabled(), salvarHabilitado);
        QCOMPARE(w.btnExcluir->text(), textoExcluir);
        QCOMPARE(!w.frameAssociacao->isHidden(), associacaoVisivel);
        QCOMPARE(!w.scrEventos->isHidden(), !associacaoVisivel);
        QCOMPARE(w.linhasEvento().size() + w.linhasAcao().size(), linhas);
    }

    // The list line of a stored rule describes an item it does not know as unknown, with the
    // letter and value as stored, never as another item; known items as before.
    void linhaDaLista_data()
    {
        QTest::addColumn<QString>("condicao");
        QTest::addColumn<QString>("linha");
        const QString acao = QStringLiteral(" _>>_ Sirene ATIVAR");
        QTest::newRow("código sem número") << "abc E 1" << "ana: código abc desconhecido E 1" + acao;
        QTest::newRow("código de 17 bits") << "65536 E 1" << "ana: código 65536 desconhecido E 1" + acao;
        QTest::newRow("código de 17 bits sobre outro") << "65548 E 1" << "ana: código 65548 desconhecido E 1" + acao;
        QTest::newRow("estado 7") << "12 E 7" << "ana: Porta lateral E 7" + acao;
        QTest::newRow("estado 10") << "12 E 10" << "ana: Porta lateral E 10" + acao;
        QTest::newRow("zero à esquerda") << "012 E 1" << "ana: código 012 desconhecido E 1" + acao;
        QTest::newRow("área de código fora do catálogo") << "46 R Patio" << "ana: código 46 desconhecido R Patio" + acao;
        QTest::newRow("área conhecida") << "45 R Patio" << "ana: Área Patio DENTRO" + acao;
        QTest::newRow("conhecido") << "12 E 1" << "ana: Porta lateral ATIVADO" + acao;
        QTest::newRow("todos os sensores") << "0 E 1" << "ana: Todos os sensores INIBIR" + acao;
    }

    void linhaDaLista()
    {
        QFETCH(QString, condicao);
        QFETCH(QString, linha);
        regra(1, condicao, QStringLiteral("21 O 1"));
        frmCadEvento w(nullptr, conf.get());
        emit conf->carregaEventos();
        QCOMPARE(textos(w.lstEventos), QStringList{linha});
    }

    // This window's list answer ends the edit while the question about the items the rows
    // cannot show is open: "Sim" still updates the rule under edit, never adds a new one.
    void edicaoPerguntaSobRecarga()
    {
        // A row shows no 529 item.
        regra(1, QStringLiteral("12 E 1 529 E 1"), QStringLiteral("21 O 1"));
        frmCadEvento w(nullptr, conf.get());
        QSignalSpy atualizar(&w, &frmCadEvento::atualizarEvento);
        QSignalSpy inserir(&w, &frmCadEvento::inserirEvento);
        emit conf->carregaEventos();
        w.lstEventos->setCurrentRow(0);
        w.btnEditar->click();
        ModalBoxes caixas;
        caixas.segurar([&] {
            w.getAssociacaoEventoVeiculoOk(conf->novoComando(22, QVariant(), &w));
            return true;
        });
        caixas.responder(QStringLiteral("&Sim"));
        w.btnSalvar->click();
        QCOMPARE(caixas.quantidade(), 1);
        QVERIFY2(caixas.ultima().texto.startsWith(QStringLiteral("Estes itens do alerta não podem ser exibidos")),
                 qPrintable(caixas.ultima().texto));
        QCOMPARE(inserir.count(), 0);
        QCOMPARE(atualizar.count(), 1);
        QCOMPARE(atualizar.at(0).at(1).value<uint32_t>(), 1u);
    }

    void edicaoGuardaORegistro()
    {
        regra(1, QStringLiteral("12 E 1"), QStringLiteral("21 O 1"));
        regra(2, QStringLiteral("12 E 0"), QStringLiteral("22 O 1"));
        frmCadEvento w(nullptr, conf.get());
        QSignalSpy atualizar(&w, &frmCadEvento::atualizarEvento);
        QSignalSpy pedidos(&w, &frmCadEvento::getEventosEntidade);
        emit conf->carregaEventos();
        w.lstEventos->setCurrentRow(1);
        w.btnEditar->click();
        QCOMPARE(w.timezoneEvento, QStringLiteral("America/Sao_Paulo"));
        // An answer of another window rebuilds the list in the middle of the edit.
        emit conf->carregaEventos();
        QVERIFY(!w.lstEventos->currentItem());
        w.linhasEvento().at(0)->cboOperador->setCurrentIndex(0);
        w.btnSalvar->click();
        QCOMPARE(atualizar.count(), 1);
        QCOMPARE(atualizar.at(0).at(1).value<uint32_t>(), 1u);
        QCOMPARE(atualizar.at(0).at(2).toString(), QStringLiteral("12 E 0"));
        QCOMPARE(atualizar.at(0).at(3).toString(), QStringLiteral("21 O 1"));
        QCOMPARE(pedidos.count(), 1);
    }

    void excluirPergunta()
    {
        regra(1, QStringLiteral("12 E 1"), QStringLiteral("21 O 1"));
        frmCadEvento w(nullptr, conf.get());
        QSignalSpy excluir(&w, &frmCadEvento::excluirEvento);
        emit conf->carregaEventos();
        w.lstEventos->setCurrentRow(0);
        const QString nome = w.lstEventos->currentItem()->text();
        ModalBoxes caixas;
        caixas.responder(QStringLiteral("&Não"));
        w.btnExcluir->click();
        QCOMPARE(caixas.ultima().texto, QStringLiteral("Tem certeza que deseja excluir o alerta \"%1\"?").arg(nome));
        QCOMPARE(excluir.count(), 0);
        QCOMPARE(w.lstEventos->count(), 1);
        caixas.responder(QStringLiteral("&Sim"));
        w.btnExcluir->click();
        QCOMPARE(excluir.count(), 1);
        QCOMPARE(excluir.at(0).at(1).value<uint32_t>(), 1u);
        QCOMPARE(w.lstEventos->count(), 0);
    }

    // ------------------------------------------------------------ limits

    void limites_data()
    {
        QTest::addColumn<bool>("dlv");
        QTest::addColumn<QStringList>("carregar");
        QTest::addColumn<QString>("caixaAdicionar");
        QTest::addColumn<QString>("caixaSalvar");

        const QString elevado = QStringLiteral("Identificamos um número elevado de alertas.");
        QTest::newRow("511 caracteres") << false << QStringList{"513 I " + QString(505, 'a')} << QString()
                                        << QString();
        QTest::newRow("512 caracteres")
            << false << QStringList{"513 I " + QString(506, 'a')}
            << elevado + "Remova um ou mais alertas antes de salvar as alterações."
            << elevado + "Remova um ou mais alertas e tente salvar novamente";
        QTest::newRow("Dlv com 2") << true << QStringList{"12 E 1", "13 E 1"} << QString() << QString();
        QTest::newRow("Dlv com 3") << true << QStringList{"12 E 1", "13 E 1", "12 E 0"}
                                   << "Limite de 3 alertas atingido." << QString();
        QTest::newRow("Dlv com 4") << true << QStringList{"12 E 1", "13 E 1", "12 E 0", "13 E 0"}
                                   << "Limite de 3 alertas atingido." << "Quantidade de alertas superior a 3.";
    }

    void limites()
    {
        QFETCH(bool, dlv);
        QFETCH(QStringList, carregar);
        QFETCH(QString, caixaAdicionar);
        QFETCH(QString, caixaSalvar);

        std::unique_ptr<frmCadEventoAbstract> w;
        if (dlv)
            w.reset(new frmCadEventoDlv(nullptr, conf.get()));
        else
            w.reset(new frmCadEvento(nullptr, conf.get()));
        int enviados = 0;
        if (auto* g = qobject_cast<frmCadEvento*>(w.get()))
            connect(g, &frmCadEvento::inserirEvento, this, [&enviados] { ++enviados; });
        if (auto* d = qobject_cast<frmCadEventoDlv*>(w.get()))
            connect(d, &frmCadEventoDlv::inserirEventoDlv, this, [&enviados] { ++enviados; });
        w->btnAdicionar->click();
        delete w->linhasEvento().at(0);
        // A stored rule is loaded whatever its size.
        for (const QString& c : carregar)
            w->adicionarItemEvento(c);
        QCOMPARE(w->linhasEvento().size(), carregar.size());
        w->adicionarItemAcao(QStringLiteral("21 O 1"));

        ModalBoxes caixas;
        w->linhasEvento().at(0)->btnAdd->click();
        QCOMPARE(caixas.ultima().texto, caixaAdicionar);
        const int esperadas = carregar.size() + (caixaAdicionar.isEmpty() ? 1 : 0);
        QCOMPARE(w->linhasEvento().size(), esperadas);
        if (caixaAdicionar.isEmpty())
            delete w->linhasEvento().last();
        caixas.limpar();
        w->btnSalvar->click();
        QCOMPARE(caixas.ultima().texto, caixaSalvar);
        QCOMPARE(enviados, caixaSalvar.isEmpty() ? 1 : 0);
    }

    void dlvCarregaTresAcoes()
    {
        regra(5, QStringLiteral("12 E 1 13 E 1 12 E 0 13 E 0 12 E 1"),
              QStringLiteral("21 O 1 22 O 1 21 O 0 22 O 0 21 O 1"), 4);
        frmCadEventoDlv d(nullptr, conf.get());
        emit conf->carregaEventos();
        d.lstEventos->setCurrentRow(0);
        d.btnEditar->click();
        QCOMPARE(d.linhasEvento().size(), 5);
        QCOMPARE(d.linhasAcao().size(), 3);
        // The last action row keeps the list at its size.
        ModalBoxes caixas;
        d.linhasAcao().at(0)->btnAdd->click();
        QCOMPARE(d.linhasAcao().size(), 3);
        QCOMPARE(caixas.quantidade(), 0);
    }

    void removerGuardaUmaLinha()
    {
        frmCadEvento w(nullptr, conf.get());
        w.btnAdicionar->click();
        w.linhasEvento().at(0)->btnAdd->click();
        w.linhasEvento().at(0)->btnAdd->click();
        QCOMPARE(w.linhasEvento().size(), 3);
        auto* primeira = w.linhasEvento().at(0);
        primeira->btnRem->click();
        QCOMPARE(w.linhasEvento().size(), 2);
        QVERIFY(!w.linhasEvento().contains(primeira));
        w.linhasEvento().at(0)->btnRem->click();
        w.linhasEvento().at(0)->btnRem->click();
        QCOMPARE(w.linhasEvento().size(), 1);
        w.linhasAcao().at(0)->btnRem->click();
        QCOMPARE(w.linhasAcao().size(), 1);
    }

    // ------------------------------------------------------------ vehicles

    void veiculosParaORegistro_data()
    {
        QTest::addColumn<qulonglong>("especial");
        QTest::addColumn<QStringList>("dentro");
        QTest::addColumn<QString>("relatorio");

        QTest::newRow("tudo verificado") << qulonglong(0) << QStringList{"AAA1111 - Transportes Lima"}
                                         << "BBB2222 - Transportes Lima\nCCC3333 - Transportes Lima\n";
        QTest::newRow("sem condições") << qulonglong(1)
                                       << QStringList{"AAA1111 - Transportes Lima", "BBB2222 - Transportes Lima"}
                                       << "CCC3333 - Transportes Lima\n";
        QTest::newRow("sem ações") << qulonglong(2)
                                   << QStringList{"AAA1111 - Transportes Lima", "CCC3333 - Transportes Lima"}
                                   << "BBB2222 - Transportes Lima\n";
        QTest::newRow("nada verificado") << qulonglong(3)
                                         << QStringList{"AAA1111 - Transportes Lima", "BBB2222 - Transportes Lima",
                                                        "CCC3333 - Transportes Lima"}
                                         << QString();
    }

    void veiculosParaORegistro()
    {
        QFETCH(qulonglong, especial);
        QFETCH(QStringList, dentro);
        QFETCH(QString, relatorio);
        veiculo(10, QStringLiteral("AAA1111"), 12, 21);
        veiculo(11, QStringLiteral("BBB2222"), 0, 21);
        veiculo(12, QStringLiteral("CCC3333"), 12, 0);
        veiculo(13, QStringLiteral("DLV0001"), 12, 21, 3, 34);
        regra(7, QStringLiteral("12 E 1"), QStringLiteral("21 O 1"));
        conf->setPermissaoEspecial(especial);
        frmCadEvento w(nullptr, conf.get());
        emit conf->carregaEventos();
        w.lstEventos->setCurrentRow(0);
        QCOMPARE(w.lstVeiculosFora->count(), 3);
        for (int i = 0; i < 3; ++i)
            w.lstVeiculosFora->item(i)->setSelected(true);
        ModalBoxes caixas;
        w.btnVeiFora2Dentro->click();
        QCOMPARE(textos(w.lstVeiculosDentro), dentro);
        QCOMPARE(w.lstVeiculosFora->count() + w.lstVeiculosDentro->count(), 3);
        if (relatorio.isEmpty()) {
            QCOMPARE(caixas.quantidade(), 0);
        } else {
            QCOMPARE(caixas.quantidade(), 1);
            QCOMPARE(caixas.ultima().titulo, QString::fromUtf8("Adicionar veí\u00adculo a alerta"));
            QCOMPARE(caixas.ultima().texto,
                     QString::fromUtf8("Veí\u00adculo não tem a configuração mí\u00adnima:\n") + relatorio);
        }
        // Back out: no check, nothing sent.
        QSignalSpy associar(&w, &frmCadEvento::associarEventoVeiculos);
        w.lstVeiculosDentro->item(0)->setSelected(true);
        w.btnVeiDentro2Fora->click();
        QCOMPARE(w.lstVeiculosDentro->count(), dentro.size() - 1);
        QCOMPARE(associar.count(), 0);
    }

    void veiculosSemSelecao()
    {
        frmCadEvento w(nullptr, conf.get());
        veiculo(10, QStringLiteral("AAA1111"), 12, 21);
        ModalBoxes caixas;
        w.btnVeiFora2Dentro->click();
        QCOMPARE(caixas.ultima().texto, QString::fromUtf8("Selecione ao menos um veí\u00adculo."));
        QCOMPARE(caixas.ultima().titulo, QStringLiteral("Erro"));
        new QListWidgetItem(QStringLiteral("AAA1111 - Transportes Lima"), w.lstVeiculosFora);
        w.lstVeiculosFora->item(0)->setSelected(true);
        w.btnVeiFora2Dentro->click();
        QCOMPARE(caixas.ultima().texto, QStringLiteral("Selecione um alerta."));
        caixas.limpar();
        w.btnVeiDentro2Fora->click();
        QCOMPARE(caixas.quantidade(), 0);
    }

    // ------------------------------------------------------------ opening

    void aberturaSemDireito()
    {
        conf->setPermissaoVisualizacao(~uint64_t(2));
        frmCadEvento w(nullptr, conf.get());
        QSignalSpy regras(&w, &frmCadEvento::getEventosEntidade);
        QSignalSpy kx61(&w, &frmCadEvento::getMensagensKx61);
        ModalBoxes caixas;
        w.show();
        QCOMPARE(caixas.quantidade(), 1);
        QCOMPARE(caixas.ultima().titulo, QStringLiteral("Restrição"));
        QCOMPARE(caixas.ultima().texto, QStringLiteral("Permissão negada!"));
        QCOMPARE(regras.count() + kx61.count(), 0);
        QVERIFY(!w.isVisible());
    }

    void modoConfiguracao_data()
    {
        QTest::addColumn<bool>("administrador");
        QTest::newRow("operação") << false;
        QTest::newRow("configuração") << true;
    }

    void modoConfiguracao()
    {
        QFETCH(bool, administrador);
        conf->setLoginAdministrador(administrador);
        frmCadEventoDlv d(nullptr, conf.get());
        QSignalSpy regras(&d, &frmCadEventoDlv::getEventosEntidadeDlv);
        QSignalSpy associacoes(&d, &frmCadEventoDlv::getAssociacaoEventoVeiculoDlv);
        d.show();
        QCOMPARE(regras.count(), 1);
        QCOMPARE(associacoes.count(), 1);
        QVERIFY(!d.isVisible());
        for (QWidget* w : std::initializer_list<QWidget*>{d.btnVeiFora2Dentro, d.btnVeiDentro2Fora, d.btnAtualizar,
                                                          d.lstVeiculosFora, d.lstVeiculosDentro, d.lblVeiculosFora,
                                                          d.lblVeiculosDentro})
            QCOMPARE(w->isHidden(), administrador);
        QCOMPARE(d.windowTitle(), QStringLiteral("Cadastro de Alertas Dlv/Fenn-300"));
        QCOMPARE(d.lblVeiculosDentro->text(), QStringLiteral("Veículos com o alerta:"));
        QCOMPARE(d.lblVeiculosFora->text(), QString::fromUtf8("Veí\u00adculos sem o alerta:"));
    }

    // ------------------------------------------------------------ Dlv wait window

    void esperaDlv_data()
    {
        QTest::addColumn<QString>("fim");
        QTest::newRow("resposta das associações") << "resposta";
        QTest::newRow("280 recusado") << "recusa";
        QTest::newRow("conexão caída") << "queda";
        QTest::newRow("tempo esgotado") << "tempo";
        QTest::newRow("Esc do operador") << "esc";
    }

    void esperaDlv()
    {
        QFETCH(QString, fim);
        regra(5, QStringLiteral("12 E 1"), QStringLiteral("21 O 1"), 4);
        frmCadEventoDlv d(nullptr, conf.get());
        d.setTempoMaximoAguarde(600000);
        QList<uint16_t> tickets;
        QStringList pedidos;
        auto pedir = [this, &d, &tickets, &pedidos](const char* nome, uint16_t codigo) {
            pedidos << QString::fromLatin1(nome);
            tickets << conf->novoComando(codigo, QVariant(), &d);
        };
        connect(&d, &frmCadEventoDlv::associarEventoVeiculosDlv, this, [&] { pedir("278", 278); });
        connect(&d, &frmCadEventoDlv::getEventosEntidadeDlv, this, [&] { pedir("279", 279); });
        connect(&d, &frmCadEventoDlv::getAssociacaoEventoVeiculoDlv, this, [&] { pedir("280", 280); });
        emit conf->carregaEventos();
        d.lstEventos->setCurrentRow(0);

        bool visto = false;
        bool outraIgnorada = false;
        ModalBoxes caixas;
        caixas.aoAbrir([&](QDialog* j) {
            visto = j == &d.janelaAguarde;
            // Another window's refusal and answer leave the wait alone; checked once it closed.
            const uint16_t outro = conf->novoComando(280, QVariant(), this);
            d.comandoRecusado(280, outro, QStringLiteral("x"));
            d.getAssociacaoEventoVeiculoDlvOk(outro);
            outraIgnorada = d.janelaAguarde.isAguardando();
            if (fim == QLatin1String("resposta"))
                d.getAssociacaoEventoVeiculoDlvOk(tickets.at(2));
            else if (fim == QLatin1String("recusa"))
                d.comandoRecusado(280, tickets.at(2), QStringLiteral("Falha"));
            else if (fim == QLatin1String("queda"))
                d.fecharJanelaAguardeDlv();
            else if (fim == QLatin1String("esc"))
                j->reject();
            else if (fim == QLatin1String("tempo"))
                d.setTempoMaximoAguarde(20);   // restarts the running wait: it ends on its own
        });
        d.btnAtualizar->click();
        // Back here once the wait window closed.
        QVERIFY(visto);
        QVERIFY(outraIgnorada);
        QVERIFY(!d.janelaAguarde.isVisible());
        QVERIFY(!d.janelaAguarde.isAguardando());
        QCOMPARE(pedidos, (QStringList{"278", "279", "280"}));
        QCOMPARE(d.isVisible(), fim == QLatin1String("resposta"));
    }
};

QTEST_MAIN(tst_cadevento)
#include "tst_cadevento.moc"
