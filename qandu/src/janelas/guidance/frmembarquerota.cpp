#include "guidance/frmembarquerota.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "state/cliconf.h"

frmEmbarqueRota::frmEmbarqueRota(QWidget* parent, cliConf* conf, uint32_t oid, const QString& nome,
                                 const QString& tolerancia, bool bloqueio, bool sirene, bool buzzer, bool alerta)
    : QDialog(parent), conf(conf), oid(oid)
{
    montarForm();
    edtNome->setText(nome);
    lineEditTolerancia->setText(tolerancia);
    checkBoxBloqueio->setChecked(bloqueio);
    checkBoxSirene->setChecked(sirene);
    checkBoxBuzzer->setChecked(buzzer);
    checkBoxAlerta->setChecked(alerta);
    on_btnLimpar_clicked();
}

bool frmEmbarqueRota::modeloCompativel(uint8_t modelo)
{
    return modelo == 18 || modelo == 22;
}

bool frmEmbarqueRota::classeCompativel(uint8_t classe)
{
    switch (classe) {
    case 172: case 173: case 144: case 145: case 135: case 161: case 142: case 143:
        return true;
    default:
        return false;
    }
}

void frmEmbarqueRota::montarForm()
{
    setObjectName(QStringLiteral("frmEmbarqueRota"));
    setWindowTitle(tr("Embarque/Desembarque de Rota"));
    setWindowFlags(windowFlags() | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    resize(692, 475);
    auto criar = [](auto* w, const char* nome) {
        w->setObjectName(QLatin1String(nome));
        return w;
    };
    QFont negrito = font();
    negrito.setBold(true);

    auto* lblNome = criar(new QLabel(tr("Nome:"), this), "lblNome");
    edtNome = criar(new QLineEdit(this), "edtNome");
    QFont titulo = negrito;
    titulo.setPointSize(9);
    for (QWidget* w : std::initializer_list<QWidget*>{lblNome, edtNome}) {
        w->setEnabled(false);
        w->setFont(titulo);
    }
    auto* label = criar(new QLabel(tr("Tolerância(mts) : "), this), "label");
    lineEditTolerancia = criar(new QLineEdit(this), "lineEditTolerancia");
    auto* label_2 = criar(new QLabel(tr("Reação:"), this), "label_2");
    checkBoxBloqueio = criar(new QCheckBox(tr("Bloqueio"), this), "checkBoxBloqueio");
    checkBoxSirene = criar(new QCheckBox(tr("Sirene"), this), "checkBoxSirene");
    checkBoxBuzzer = criar(new QCheckBox(tr("Alerta audivel"), this), "checkBoxBuzzer");
    checkBoxAlerta = criar(new QCheckBox(tr("Report de Violação"), this), "checkBoxAlerta");
    for (QWidget* w : std::initializer_list<QWidget*>{label, lineEditTolerancia, label_2, checkBoxBloqueio,
                                                      checkBoxSirene, checkBoxBuzzer, checkBoxAlerta}) {
        w->setEnabled(false);
        w->setFont(negrito);
    }

    auto* groupBox = criar(new QGroupBox(tr("Filtros"), this), "groupBox");
    ledtPlaca = criar(new QLineEdit(groupBox), "ledtPlaca");
    ledtGrupo = criar(new QLineEdit(groupBox), "ledtGrupo");
    ledtFrota = criar(new QLineEdit(groupBox), "ledtFrota");
    ledtModelo = criar(new QLineEdit(groupBox), "ledtModelo");
    ledtCliente = criar(new QLineEdit(groupBox), "ledtCliente");
    btnFiltrar = criar(new QToolButton(groupBox), "btnFiltrar");
    btnFiltrar->setText(QStringLiteral("..."));
    btnFiltrar->setIcon(QIcon(QStringLiteral(":/main/imagens/filtrar.png")));
    btnLimpar = criar(new QToolButton(groupBox), "btnLimpar");
    btnLimpar->setText(QStringLiteral("..."));
    btnLimpar->setIcon(QIcon(QStringLiteral(":/main/imagens/filtrar_limpar.png")));
    auto* filtros = new QGridLayout(groupBox);
    const struct
    {
        const char* nome;
        const char* texto;
        QLineEdit* campo;
        int linha, coluna;
    } CAMPOS[] = {{"label_3", QT_TR_NOOP("&Placa:"), ledtPlaca, 0, 0}, {"label_4", QT_TR_NOOP("Grupo:"), ledtGrupo, 1, 0},
                  {"label_5", QT_TR_NOOP("Frota:"), ledtFrota, 2, 0}, {"label_6", QT_TR_NOOP("Modelo:"), ledtModelo, 0, 2},
                  {"label_7", QT_TR_NOOP("Cliente:"), ledtCliente, 1, 2}};
    for (const auto& c : CAMPOS) {
        auto* l = criar(new QLabel(tr(c.texto), groupBox), c.nome);
        l->setBuddy(c.campo);
        filtros->addWidget(l, c.linha, c.coluna);
        filtros->addWidget(c.campo, c.linha, c.coluna + 1);
    }
    filtros->addWidget(btnFiltrar, 0, 4);
    filtros->addWidget(btnLimpar, 0, 5);

    lstwVeiculos = criar(new QListWidget(this), "lstwVeiculos");
    lstwVeiculosSelecionados = criar(new QListWidget(this), "lstwVeiculosSelecionados");
    auto* label_8 = criar(new QLabel(this), "label_8");
    label_8->setPixmap(QPixmap(QStringLiteral(":/main/imagens/517i.png")));
    label_8->setToolTip(tr("O embarque da rota é compatível somente com equipamentos Fenn5127 e Hy730"));
    btnSelecionar = criar(new QPushButton(tr("&>>"), this), "btnSelecionar");
    btnDeselecionar = criar(new QPushButton(tr("&<<"), this), "btnDeselecionar");
    btnEmbarcar = criar(new QPushButton(QIcon(QStringLiteral(":/main/imagens/embarcar.png")), tr("E&mbarcar"), this),
                        "btnEmbarcar");
    btnDesembarcar = criar(
        new QPushButton(QIcon(QStringLiteral(":/main/imagens/desembarcar.png")), tr("&Desembarcar"), this),
        "btnDesembarcar");
    btnFechar = criar(new QPushButton(QIcon(QStringLiteral(":/main/imagens/fechar.png")), tr("&Fechar"), this),
                      "btnFechar");
    btnEmbarcar->setEnabled(false);
    btnDesembarcar->setEnabled(false);

    auto* geral = new QVBoxLayout(this);
    auto* linha1 = new QHBoxLayout;
    linha1->addWidget(lblNome);
    linha1->addWidget(edtNome);
    geral->addLayout(linha1);
    auto* linha2 = new QHBoxLayout;
    linha2->addStretch();
    for (QWidget* w : std::initializer_list<QWidget*>{label, lineEditTolerancia, label_2, checkBoxBloqueio,
                                                      checkBoxSirene, checkBoxBuzzer, checkBoxAlerta})
        linha2->addWidget(w);
    linha2->addStretch();
    geral->addLayout(linha2);
    geral->addWidget(groupBox);
    auto* listas = new QHBoxLayout;
    listas->addWidget(lstwVeiculos);
    auto* meio = new QVBoxLayout;
    meio->addWidget(label_8);
    meio->addStretch();
    meio->addWidget(btnSelecionar);
    meio->addWidget(btnDeselecionar);
    meio->addStretch();
    listas->addLayout(meio);
    listas->addWidget(lstwVeiculosSelecionados);
    geral->addLayout(listas, 1);
    auto* rodape = new QHBoxLayout;
    rodape->addStretch();
    rodape->addWidget(btnEmbarcar);
    rodape->addWidget(btnDesembarcar);
    rodape->addWidget(btnFechar);
    rodape->addStretch();
    geral->addLayout(rodape);

    QWidget* ordem[] = {ledtPlaca, ledtGrupo, ledtFrota, ledtModelo, ledtCliente, btnFiltrar, btnLimpar, lstwVeiculos,
                        btnSelecionar, btnDeselecionar, lstwVeiculosSelecionados, btnEmbarcar, btnDesembarcar,
                        btnFechar, checkBoxBloqueio, checkBoxSirene, checkBoxBuzzer, checkBoxAlerta, edtNome,
                        lineEditTolerancia};
    for (size_t i = 1; i < sizeof ordem / sizeof ordem[0]; ++i)
        setTabOrder(ordem[i - 1], ordem[i]);

    connect(btnFechar, &QPushButton::clicked, this, &frmEmbarqueRota::on_btnFechar_clicked);
    connect(btnSelecionar, &QPushButton::clicked, this, &frmEmbarqueRota::on_btnSelecionar_clicked);
    connect(btnDeselecionar, &QPushButton::clicked, this, &frmEmbarqueRota::on_btnDeselecionar_clicked);
    connect(btnFiltrar, &QToolButton::clicked, this, &frmEmbarqueRota::on_btnFiltrar_clicked);
    connect(btnLimpar, &QToolButton::clicked, this, &frmEmbarqueRota::on_btnLimpar_clicked);
    connect(btnEmbarcar, &QPushButton::clicked, this, &frmEmbarqueRota::on_btnEmbarcar_clicked);
    connect(btnDesembarcar, &QPushButton::clicked, this, &frmEmbarqueRota::on_btnDesembarcar_clicked);
    connect(ledtPlaca, &QLineEdit::returnPressed, this, &frmEmbarqueRota::on_ledtPlaca_returnPressed);
}

void frmEmbarqueRota::adicionarItem(QListWidget* lista, const dadosVeiculo& v)
{
    auto* item = new QListWidgetItem(v.getPlaca() + QStringLiteral(" - ") + v.getVeimodelo_marca()
                                         + QStringLiteral(" - ") + v.getVeigrupo(),
                                     lista);
    item->setData(Qt::UserRole, v.getVeioid());
}

void frmEmbarqueRota::carregarVeiculos()
{
    lstwVeiculos->clear();
    lstVeiculos.clear();
    if (!conf)
        return;
    for (const dadosVeiculo& v : conf->getVeiculos())
        if (modeloCompativel(v.getVeiEquipModelo()))
            lstVeiculos << v;
    for (const dadosVeiculo& v : qAsConst(lstVeiculos))
        if (classeCompativel(v.getVeiEquipClasse()))
            adicionarItem(lstwVeiculos, v);
}

void frmEmbarqueRota::on_btnFiltrar_clicked()
{
    auto nomeCliente = [this](uint32_t clioid) { return conf ? conf->getCliente(clioid).getClinome() : QString(); };
    const QList<dadosVeiculo> passam = filtrar(lstVeiculos, ledtPlaca->text(), ledtCliente->text(), ledtFrota->text(),
                                               ledtGrupo->text(), ledtModelo->text(), nomeCliente);
    lstwVeiculos->clear();
    for (const dadosVeiculo& v : passam)
        adicionarItem(lstwVeiculos, v);
}

void frmEmbarqueRota::on_ledtPlaca_returnPressed()
{
    on_btnFiltrar_clicked();
}

void frmEmbarqueRota::on_btnSelecionar_clicked()
{
    for (QListWidgetItem* item : lstwVeiculos->selectedItems()) {
        lstwVeiculos->takeItem(lstwVeiculos->row(item));
        const uint32_t id = item->data(Qt::UserRole).toUInt();
        if (lstVeioid.contains(id)) {
            delete item;
            continue;
        }
        lstwVeiculosSelecionados->addItem(item);
        lstVeioid << id;
    }
    atualizarBotoes();
}

void frmEmbarqueRota::on_btnDeselecionar_clicked()
{
    for (QListWidgetItem* item : lstwVeiculosSelecionados->selectedItems()) {
        lstwVeiculosSelecionados->takeItem(lstwVeiculosSelecionados->row(item));
        const uint32_t id = item->data(Qt::UserRole).toUInt();
        bool oferecido = false;
        for (int i = 0; i < lstwVeiculos->count() && !oferecido; ++i)
            oferecido = lstwVeiculos->item(i)->data(Qt::UserRole).toUInt() == id;
        if (oferecido)
            delete item;
        else
            lstwVeiculos->addItem(item);
        lstVeioid.removeAll(id);
    }
    atualizarBotoes();
}

void frmEmbarqueRota::atualizarBotoes()
{
    btnEmbarcar->setEnabled(!lstVeioid.isEmpty());
    btnDesembarcar->setEnabled(!lstVeioid.isEmpty());
    btnDeselecionar->setFocus();
}

void frmEmbarqueRota::on_btnLimpar_clicked()
{
    for (QLineEdit* l : {ledtCliente, ledtFrota, ledtGrupo, ledtModelo, ledtPlaca})
        l->clear();
    lstwVeiculosSelecionados->clear();
    lstVeioid.clear();
    carregarVeiculos();
    // Nothing chosen: nothing to send.
    atualizarBotoes();
}

void frmEmbarqueRota::on_btnEmbarcar_clicked()
{
    btnEmbarcar->setEnabled(false);
    btnDesembarcar->setEnabled(false);
    btnEmbarcar->setText(tr("Enviando..."));
    emit embarcar(this, oid, lstVeioid);
}

void frmEmbarqueRota::on_btnDesembarcar_clicked()
{
    btnEmbarcar->setEnabled(false);
    btnDesembarcar->setEnabled(false);
    btnDesembarcar->setText(tr("Enviando..."));
    emit desembarcar(this, oid, lstVeioid);
}

void frmEmbarqueRota::retornoEmbarque()
{
    btnEmbarcar->setText(tr("Embarcar"));
    btnDesembarcar->setText(tr("Desembarcar"));
    btnEmbarcar->setEnabled(true);
    btnDesembarcar->setEnabled(true);
    btnDeselecionar->setFocus();
}

QList<uint32_t> frmEmbarqueRota::getVeiculosSelecionados()
{
    return lstVeioid;
}

void frmEmbarqueRota::on_btnFechar_clicked()
{
    close();
}
