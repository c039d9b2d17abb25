#include "drivers/frmcadgrupoedit.h"

#include <QMessageBox>
#include <QRegularExpressionValidator>

#include "state/cliconf.h"
#include "core/sdebug.h"
#include "drivingtime/gravacoeslista.h"
#include "widgets/valorguardado.h"

namespace {

// Saves and deletes of a driver group in flight.
const QString TIPO_GRUPO_MOTORISTA = QStringLiteral("grupoMotorista");

} // namespace

std::function<QDateTime()> frmCadGrupoEdit::relogio = [] { return QDateTime::currentDateTime(); };

frmCadGrupoEdit::frmCadGrupoEdit(QWidget* parent, cliConf* conf, uint32_t mogroid, const QString& nome,
                                 const QString& tipo)
    : QDialog(parent), ui(new Ui::frmCadGrupoEdit), conf(conf), tipo(tipo), mogroid(mogroid), nome(nome)
{
    SDEBUG(1, " %s\n", "> Criando objeto");
    ui->setupUi(this);
    gravacao = new salvarAoAceitar(conf, this, ui->btnSalvar, TIPO_GRUPO_MOTORISTA);
    ui->ledGrupo->setFocus();
    if (this->tipo == QLatin1String("excluir")) {
        ui->btnSalvar->setText(tr("Excluir"));
        ui->btnSalvar->setIcon(QIcon(QStringLiteral(":/main/imagens/excluir.png")));
        ui->ledGrupo->setEnabled(false);
    } else if (this->tipo == QLatin1String("editar")) {
        ui->btnSalvar->setText(tr("Editar"));
        ui->btnSalvar->setIcon(QIcon(QStringLiteral(":/main/imagens/editar.png")));
        ui->ledGrupo->setFocus();
    } else {
        this->tipo = QStringLiteral("novo");
    }
    ui->ledGrupo->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\w+[\\w\\s]*"),
                                                           QRegularExpression::UseUnicodePropertiesOption),
                                        ui->ledGrupo));
    mostrarNomeGuardado(ui->ledGrupo, nome);

    connect(ui->btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(this, &frmCadGrupoEdit::salvarEditarGrupoMotorista, conf, &cliConf::salvarEditarGrupoMotorista);
    connect(this, &frmCadGrupoEdit::excluirGrupoMotorista, conf, &cliConf::excluirGrupoMotorista);
    connect(this, &frmCadGrupoEdit::getMotoristaGrupo, conf, &cliConf::getMotoristaGrupo);

    const QList<dadosCliente> clientes = conf->getClientes();
    if (!conf->isLoginGerenciadora() || this->tipo != QLatin1String("novo")) {
        ui->lbCliente->hide();
        ui->cbClientes->hide();
    } else {
        ui->cbClientes->addItem(tr("Selecione..."));
    }
    for (const dadosCliente& c : clientes)
        ui->cbClientes->addItem(c.clinome, c.clioid);

    if (this->tipo == QLatin1String("excluir")) {
        idCliente = clienteDoGrupo();
        emit getMotoristaGrupo(this, int32_t(mogroid), idCliente);
    }
    data = relogio();
    ui->ledGrupo->setFocus();
}

frmCadGrupoEdit::~frmCadGrupoEdit()
{
    SDEBUG(1, " %s\n", "> Destruindo objeto");
    delete ui;
}

// The group's own customer when the cache holds the group, else the combo's entry.
int32_t frmCadGrupoEdit::clienteDoGrupo() const
{
    bool encontrado = false;
    const uint32_t clioid = conf->getClienteGrupoMotorista(mogroid, &encontrado);
    if (encontrado)
        return int32_t(clioid);
    return ui->cbClientes->currentData().toInt();
}

bool frmCadGrupoEdit::validarGrupo()
{
    if (ui->cbClientes->currentIndex() == 0 && tipo == QLatin1String("novo") && conf->isLoginGerenciadora()) {
        QMessageBox::critical(nullptr, tr("Campo deve ser informado"), tr("Cliente deve ser informado!"));
        ui->cbClientes->setFocus();
        return false;
    }
    // A delete sends no name.
    if (tipo != QLatin1String("excluir") && ui->ledGrupo->text().isEmpty()) {
        QMessageBox::critical(nullptr, tr("Campo não pode ser em branco!"),
                              tr("Nome do Grupo de Motorista deve ser informado!"));
        ui->ledGrupo->setFocus();
        return false;
    }
    return true;
}

void frmCadGrupoEdit::on_btnSalvar_clicked()
{
    // One click, one save: the answer to the last one is awaited.
    if (gravacao->aguardando() || !validarGrupo())
        return;
    if (tipo == QLatin1String("excluir")) {
        QMessageBox pergunta(QMessageBox::Question, tr("Excluir Grupo de Motorista"),
                             tr("Tem certeza que deseja excluir o grupo de motorista?"), QMessageBox::NoButton, this);
        QPushButton* sim = pergunta.addButton(tr("&Sim"), QMessageBox::YesRole);
        pergunta.addButton(tr("&Não"), QMessageBox::NoRole);
        pergunta.setDefaultButton(sim);
        pergunta.exec();
        if (pergunta.clickedButton() != sim) {
            accept();
            return;
        }
        gravacao->enviar(
            mogroid, [this] { emit excluirGrupoMotorista(this, idCliente, int32_t(mogroid), data); }, true);
    } else if (tipo == QLatin1String("editar")) {
        const int32_t cliente = clienteDoGrupo();
        const QString texto = ui->ledGrupo->text();
        gravacao->enviar(mogroid, [&] {
            emit salvarEditarGrupoMotorista(this, cliente, int32_t(mogroid), texto, data);
        });
    } else {
        const int32_t cliente = ui->cbClientes->currentData().toInt();
        const QString texto = ui->ledGrupo->text();
        gravacao->enviar(0, [&] { emit salvarEditarGrupoMotorista(this, cliente, 0, texto, data); });
    }
}
