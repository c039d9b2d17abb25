#include "keypad/frmcadtecladowrp8.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>

#include "state/cliconf.h"
#include "core/filacaixas.h"
#include "core/sdebug.h"
#include "widgets/perguntasimnao.h"
#include "widgets/valorguardado.h"

namespace {

constexpr int TECLAS = 5;
constexpr int MACROS_POR_TECLA = 4;
constexpr int TAMANHO_MACRO = 38;
constexpr int PLACAS_POR_LINHA = 10;
constexpr uint16_t CMD_SALVAR = 352;
constexpr uint16_t CMD_LISTA = 353;
constexpr uint16_t CMD_EXCLUIR = 355;
constexpr uint16_t CMD_VEICULOS = 356;
const QString TIPO_LAYOUT = QStringLiteral("layoutWrp8");

QString nomeMostrado(const QString& guardado)
{
    return QString(guardado).replace(QLatin1Char('^'), QLatin1Char(' '));
}

} // namespace

frmCadTecladoWrp8::frmCadTecladoWrp8(QWidget* parent, cliConf* conf)
    : frmCadastroLayout(parent, conf)
{
    SDEBUG(1, " %s\n", "> Criando objeto");
    setObjectName(QStringLiteral("frmCadTecladoWrp8"));
    resize(625, 585);
    auto* grade = new QGridLayout(this);
    grade->setObjectName(QStringLiteral("gridLayout"));
    auto* rotulo = new QLabel(tr("Lista de Layouts de Teclado"), this);
    rotulo->setObjectName(QStringLiteral("label"));
    grade->addWidget(rotulo, 0, 0);
    ListaLayouts = new QListWidget(this);
    ListaLayouts->setObjectName(QStringLiteral("ListaLayouts"));
    lista = ListaLayouts;
    grade->addWidget(ListaLayouts, 1, 0, 6, 1);
    auto* Adicionar = novoBotao(tr("Adicionar"), ":/main/imagens/adicionar.png");
    Adicionar->setObjectName(QStringLiteral("Adicionar"));
    auto* Excluir = novoBotao(tr("Excluir"), ":/main/imagens/excluir.png");
    Excluir->setObjectName(QStringLiteral("Excluir"));
    auto* Salvar = novoBotao(tr("Salvar"), ":/main/imagens/salvar.png");
    Salvar->setObjectName(QStringLiteral("Salvar"));
    auto* Fechar = novoBotao(tr("Fechar"), ":/main/imagens/fechar.png");
    Fechar->setObjectName(QStringLiteral("Fechar"));
    grade->addWidget(Adicionar, 1, 1);
    grade->addWidget(Excluir, 2, 1);
    grade->addWidget(Salvar, 3, 1);
    grade->addWidget(Fechar, 4, 1);
    cmbVeiculos = new QComboBox(this);
    cmbVeiculos->setObjectName(QStringLiteral("comboBox"));
    cmbVeiculos->setEditable(false);
    cmbVeiculos->setDuplicatesEnabled(false);
    grade->addWidget(cmbVeiculos, 5, 1);
    Embarcar = novoBotao(tr("Embarcar"), ":/main/imagens/embarcar.png");
    Embarcar->setObjectName(QStringLiteral("Embarcar"));
    Desembarcar = novoBotao(tr("Desembarcar"), ":/main/imagens/desembarcar.png");
    Desembarcar->setObjectName(QStringLiteral("Desembarcar"));
    grade->addWidget(Embarcar, 6, 1);
    grade->addWidget(Desembarcar, 7, 1);

    auto* widget = new QWidget(this);
    widget->setObjectName(QStringLiteral("widget"));
    auto* gradeNome = new QGridLayout(widget);
    gradeNome->setObjectName(QStringLiteral("gridLayout_2"));
    auto* rotuloNome = new QLabel(tr("Nome:"), widget);
    rotuloNome->setObjectName(QStringLiteral("label_2"));
    Nome = new QLineEdit(widget);
    Nome->setObjectName(QStringLiteral("Nome"));
    gradeNome->addWidget(rotuloNome, 0, 0);
    gradeNome->addWidget(Nome, 0, 1);
    grade->addWidget(widget, 8, 0, 1, 2);

    TabelaMensagens = new QTabWidget(this);
    TabelaMensagens->setObjectName(QStringLiteral("TabelaMensagens"));
    for (int k = 0; k < TECLAS; ++k) {
        auto* pagina = new QWidget;
        pagina->setObjectName(QStringLiteral("tab_%1").arg(k));
        auto* mensagens = new QLabel(tr("Mensagens"), pagina);
        mensagens->setObjectName(QStringLiteral("Mensagens%1").arg(k));
        mensagens->setGeometry(10, 10, 200, 16);
        for (int m = 1; m <= MACROS_POR_TECLA; ++m) {
            auto* caixa = new QLineEdit(pagina);
            caixa->setObjectName(QStringLiteral("F%1_%2").arg(k).arg(m));
            caixa->setGeometry(10, 30 * m, 581, k == 0 ? 21 : 20);
            caixa->setMaxLength(TAMANHO_MACRO);
            macros << caixa;
        }
        TabelaMensagens->addTab(pagina, QStringLiteral("F%1").arg(k));
    }
    TabelaMensagens->setCurrentIndex(0);
    grade->addWidget(TabelaMensagens, 9, 0, 1, 2);
    aguardamDetalhe = {widget, TabelaMensagens, Salvar};

    setWindowTitle(tr("Cadastro de Layout de Teclado Wrp8"));
    setWindowIcon(QIcon(QStringLiteral(":/main/imagens/cadastro_macro_kx71.png")));
    setWindowFlags(windowFlags() | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);

    connect(Fechar, &QPushButton::clicked, this, &QDialog::reject);
    connect(Adicionar, &QPushButton::clicked, this, &frmCadTecladoWrp8::Adicionar_clicked);
    connect(Excluir, &QPushButton::clicked, this, &frmCadTecladoWrp8::Excluir_clicked);
    connect(Salvar, &QPushButton::clicked, this, &frmCadTecladoWrp8::Salvar_clicked);
    connect(Embarcar, &QPushButton::clicked, this, &frmCadTecladoWrp8::Embarcar_clicked);
    connect(Desembarcar, &QPushButton::clicked, this, &frmCadTecladoWrp8::Desembarcar_clicked);
    connect(ListaLayouts, &QListWidget::currentItemChanged, this, &frmCadTecladoWrp8::layoutMacroSelecionada);
    connect(this, &QDialog::rejected, this, &frmCadTecladoWrp8::Fechar_clicked);
    vigiarGravacoes(TIPO_LAYOUT, Salvar);
    // A save or delete refused or given up gives the dialog back, as a refusal does.
    if (conf)
        connect(conf->gravacoes(), &gravacoesPendentes::terminada, this,
                [this](const QString& tipo, uint32_t, int resultado, uint16_t ticket) {
                    if (tipo == TIPO_LAYOUT && resultado != gravacoesPendentes::Aceita && meuPedido(ticket))
                        liberarEspera();
                });
}

frmCadTecladoWrp8::~frmCadTecladoWrp8()
{
    SDEBUG(1, " %s\n", "> Destruindo objeto");
}

void frmCadTecladoWrp8::limpar(bool tudo)
{
    SDEBUG(1, " %s\n", " > limpar()");
    for (QLineEdit* c : macros)
        c->clear();
    textosDados.clear();
    if (tudo) {
        Nome->clear();
        ListaLayouts->clear();
    }
}

QString frmCadTecladoWrp8::textoLayout() const
{
    QStringList linhas;
    for (int k = 0; k < TECLAS; ++k) {
        int numero = 0;
        for (int m = 0; m < MACROS_POR_TECLA; ++m) {
            const QLineEdit* caixa = macros.at(k * MACROS_POR_TECLA + m);
            // A stored text left alone goes back as stored, blanks and length as they are.
            const QString dado = textosDados.value(caixa);
            QString texto = caixa->text().simplified();
            if (!dado.isEmpty() && caixa->text() == nomeMostrado(dado))
                texto = dado;
            else
                texto.replace(QLatin1Char(' '), QLatin1Char('^'));
            if (texto.isEmpty())
                continue;
            linhas << QStringLiteral("%1 %2 %3").arg(k + 1).arg(++numero).arg(texto);
        }
    }
    return linhas.join(QStringLiteral("\r\n"));
}

bool frmCadTecladoWrp8::perguntarWrp8(const QString& texto, const QString& nao)
{
    return perguntarSimNao(this, tr("Layout Wrp8"), texto, tr("&Sim"), nao);
}

void frmCadTecladoWrp8::informarWrp8(const QString& texto)
{
    QMessageBox::information(this, tr("Layout Wrp8"), texto, QMessageBox::Ok);
}

void frmCadTecladoWrp8::show()
{
    const bool administrador = loginAdministrador();
    Embarcar->setVisible(!administrador);
    Desembarcar->setVisible(!administrador);
    cmbVeiculos->setVisible(!administrador);
    QList<QPair<QString, QVariant>> veiculos;
    // Rows of the vehicle query: id in column 0, plate in column 2.
    for (const QStringList& v : conf->getVeiculosWrp8())
        veiculos << qMakePair(v.value(2), QVariant(v.value(0)));
    preencherVeiculos(veiculos);
    QDialog::show();
    setEnabled(false);
    emit getLayoutWrp8(this);
}

void frmCadTecladoWrp8::getLayoutWrp8Ok(uint16_t nrTicket, QList<uint32_t> acemoids, QStringList acemnomes,
                                        QStringList acemlogins)
{
    if (!meuPedido(nrTicket))
        return;
    limpar(true);
    // The service writes a name's blanks as "^"; they show as blanks.
    nomesGuardados.clear();
    QStringList textos;
    for (int i = 0; i < acemoids.size(); ++i) {
        nomesGuardados.insert(acemoids.at(i), acemnomes.value(i));
        textos << acemlogins.value(i) + QStringLiteral(": ") + nomeMostrado(acemnomes.value(i));
    }
    preencherLista(acemoids, textos);
    setEnabled(true);
}

void frmCadTecladoWrp8::layoutMacroSelecionada(QListWidgetItem* current, QListWidgetItem*)
{
    if (!current) {
        liberarEditor();
        return;
    }
    const QString texto = current->text();
    Nome->setText(texto.mid(texto.indexOf(QLatin1Char(':')) + 2));
    const uint32_t id = idDe(current);
    nomeDado = id != 0 ? nomesGuardados.value(id, Nome->text()) : QString();
    if (id == 0) {
        liberarEditor();
        return;
    }
    const QString nome = Nome->text();
    pedirDetalhe(id, [this, id, nome] { emit getDetalhesLayoutWrp8(this, id, nome); });
}

void frmCadTecladoWrp8::getDetalhesLayoutWrp8Ok(uint16_t nrTicket, QStringList lstTecla, QStringList lstMacro,
                                                QStringList lstTexto)
{
    if (!detalheDoAtual(nrTicket))
        return;
    limpar(false);
    for (int i = 0; i < lstTecla.size(); ++i) {
        const int k = lstTecla.at(i).toInt();
        const int m = lstMacro.value(i).toInt();
        if (k < 1 || k > TECLAS || m < 1 || m > MACROS_POR_TECLA)
            continue;
        // Shown whole, even past the box's limit for typed text.
        QLineEdit* caixa = getMacro(k, m);
        textosDados.insert(caixa, lstTexto.value(i));
        mostrarNomeGuardado(caixa, nomeMostrado(lstTexto.value(i)));
    }
}

void frmCadTecladoWrp8::Adicionar_clicked()
{
    SDEBUG(1, " %s\n", "adicionar()");
    adicionarNovo(tr("*Novo"));
}

void frmCadTecladoWrp8::Fechar_clicked()
{
}

void frmCadTecladoWrp8::Salvar_clicked()
{
    SDEBUG(1, " %s\n", "Salvar_clicked()");
    if (!entradaAtual(&operada))
        return;
    setEnabled(false);
    const uint32_t id = operada.id;
    if (id != 0) {
        operacaoPendente = 2;
        idVeiculosPedido = id;
        emit buscarVeiculosEmbarcadosWrp8(this, id);
        return;
    }
    lstVeioids.clear();
    lstPlacas.clear();
    atualizar();
}

void frmCadTecladoWrp8::Excluir_clicked()
{
    SDEBUG(1, " %s\n", "excluir()");
    if (!entradaAtual(&operada))
        return;
    operacaoPendente = 1;
    setEnabled(false);
    idVeiculosPedido = operada.id;
    emit buscarVeiculosEmbarcadosWrp8(this, idVeiculosPedido);
}

QString frmCadTecladoWrp8::listaVeiculos() const
{
    QString texto = tr("O layout esta embarcado nos seguintes veiculos:\n");
    for (int i = 0; i < lstPlacas.size(); ++i) {
        texto += lstPlacas.at(i) + QLatin1Char(' ');
        if ((i + 1) % PLACAS_POR_LINHA == 0)
            texto += QLatin1Char('\n');
    }
    return texto;
}

void frmCadTecladoWrp8::atualizar()
{
    SDEBUG(1, " %s\n", "salvar()");
    QString texto;
    QString nome;
    // The entry and what the editor shows are taken before the question: answers may
    // load the list or the editor anew while it is open.
    if (ListaLayouts->currentItem()) {
        // Shown as stored, it goes back as stored, "^" and all.
        nome = nomeGuardado(Nome->text(), nomeMostrado(nomeDado));
        if (!nomeDado.isEmpty() && nome == nomeMostrado(nomeDado))
            nome = nomeDado;
        const QString mostrado = textoLayout();
        QString pergunta;
        if (!lstVeioids.isEmpty())
            pergunta = listaVeiculos() + tr("\nA alteração será válida apenas para novos embarques\n");
        pergunta += tr("Tem certeza que deseja salvar o layout?");
        if (!perguntarWrp8(pergunta, tr("&Não"))) {
            setEnabled(true);
            return;
        }
        if (nome.isEmpty()) {
            QMessageBox::critical(this, tr("Erro"), tr("Nome inválido!"), QMessageBox::Ok);
            setEnabled(true);
            Nome->setFocus();
            return;
        }
        texto = mostrado;
    }
    if (texto.isEmpty()) {
        QMessageBox::warning(this, tr("Layout Wrp8"), tr("Não e possivel salvar um layout vazio!"), QMessageBox::Ok);
        setEnabled(true);
        return;
    }
    const uint32_t id = operada.id;
    enviarGravacao(id, [&] { emit atualizarTecladoWrp8(this, id, nome, texto); });
}

void frmCadTecladoWrp8::excluir()
{
    SDEBUG(1, " %s\n", "excluir()");
    // The entry Excluir was pressed on, named by the question and removed by id after it:
    // answers may rebuild the list meanwhile.
    const Entrada e = operada;
    QString pergunta;
    if (!lstVeioids.isEmpty())
        pergunta = listaVeiculos() + QLatin1Char('\n');
    pergunta += tr("Tem certeza que deseja excluir o Layout \"%1\"?").arg(e.nome);
    if (!perguntarWrp8(pergunta, tr("&Não"))) {
        setEnabled(true);
        return;
    }
    // The entry goes once the service accepts the delete.
    excluirEntrada(e, [&] { emit excluirLayoutTecladoWrp8(this, e.id); });
}

void frmCadTecladoWrp8::buscarVeiculosEmbarcadosWrp8Ok(uint16_t nrTicket, QList<uint32_t> veioids,
                                                       QStringList placas)
{
    if (!meuPedido(nrTicket))
        return;
    if (conf->getComando(nrTicket).dados.toList().value(0).toUInt() != idVeiculosPedido)
        return;
    lstVeioids = veioids;
    lstPlacas = placas;
    const int operacao = operacaoPendente;
    operacaoPendente = 0;
    // The question runs once the answer's receive pass has ended; the window stays
    // disabled until it is answered.
    filaCaixas::depois(this, [this, operacao] {
        if (operacao == 1)
            excluir();
        else if (operacao == 2)
            atualizar();
    });
}

void frmCadTecladoWrp8::excluirLayoutWrp8Ok(uint16_t nrTicket)
{
    if (meuPedido(nrTicket))
        emit getLayoutWrp8(this);
}

void frmCadTecladoWrp8::atualizarTecladoWrp8Ok(uint16_t nrTicket, uint32_t)
{
    if (meuPedido(nrTicket))
        emit getLayoutWrp8(this);
}

void frmCadTecladoWrp8::comandoRecusado(uint16_t nrComando, uint16_t nrTicket, QString)
{
    if (nrComando != CMD_SALVAR && nrComando != CMD_EXCLUIR && nrComando != CMD_VEICULOS)
        return;
    if (!meuPedido(nrTicket))
        return;
    liberarEspera();
}

void frmCadTecladoWrp8::pedidoSemResposta(uint16_t nrTicket, uint16_t nrComando)
{
    if (nrComando != CMD_SALVAR && nrComando != CMD_EXCLUIR && nrComando != CMD_VEICULOS && nrComando != CMD_LISTA)
        return;
    if (meuPedido(nrTicket))
        liberarEspera();
}

void frmCadTecladoWrp8::liberarEspera()
{
    operacaoPendente = 0;
    setEnabled(true);
}

void frmCadTecladoWrp8::Embarcar_clicked()
{
    SDEBUG(1, " %s\n", "Embarcar()_clicked()");
    Entrada e;
    if (cmbVeiculos->currentIndex() >= 1 && entradaAtual(&e)) {
        const uint32_t veioid = veiculoEscolhido();
        const QString texto = tr("Tem certeza que deseja embarcar o layout") + QStringLiteral(" \"") + e.nome
                              + QStringLiteral("\" ") + tr("no veiculo") + QLatin1Char(' ')
                              + cmbVeiculos->currentText() + QLatin1Char('?');
        if (perguntarWrp8(texto, tr("&Nao")))
            emit embarcarTecladoWrp8(this, veioid, e.id);
        return;
    }
    informarWrp8(tr("Voce deve selecionar um layout e um veiculo para embarcar!"));
}

void frmCadTecladoWrp8::Desembarcar_clicked()
{
    if (cmbVeiculos->currentIndex() < 1) {
        informarWrp8(tr("Voce deve selecionar um veiculo para desembarcar!"));
        return;
    }
    const uint32_t veioid = veiculoEscolhido();
    const QString texto = tr("Tem certeza que deseja desembarcar a macro do veiculo ") + QLatin1Char(' ')
                          + cmbVeiculos->currentText() + QLatin1Char('?');
    if (perguntarWrp8(texto, tr("&No")))
        emit desembarcarLayoutWrp8(this, veioid);
}
