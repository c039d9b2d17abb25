#include "admin/frmconfig.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QTimeEdit>

#include "core/sdebug.h"

frmConfig::frmConfig(QWidget* parent, cliConf* c, QApplication* a, frmMain* p, cliConf* /*confPrincipal*/)
    : QDialog(parent), conf(c), app(a), principal(p)
{
    SDEBUG(1, " %s\n", "> Criando objeto");
    setWindowTitle(tr("Configurar Sistema"));
    tmeUpdateGoogle = new QTimeEdit(this);
    tmeUpdateGoogle->setDisplayFormat(QStringLiteral("HH:mm:ss"));
    chkKeepAlive = new QCheckBox(tr("Keep alive"), this);
    chkEnviarLogConexao = new QCheckBox(tr("Enviar log de conexão"), this);
    connect(chkKeepAlive, &QCheckBox::toggled, this, &frmConfig::keepCLicked);
    auto* botoes = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(botoes, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(botoes, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QFormLayout(this);
    layout->addRow(tr("Atualização do Google Earth:"), tmeUpdateGoogle);
    layout->addRow(chkKeepAlive);
    layout->addRow(chkEnviarLogConexao);
    layout->addRow(botoes);
}

frmConfig::~frmConfig()
{
    SDEBUG(1, " %s\n", "> Destruindo objeto");
}

void frmConfig::limpar()
{
    SDEBUG(1, " %s\n", " > limpar()");
}

QTime frmConfig::getTempoUpdateGoogle() const
{
    return tmeUpdateGoogle->time();
}

void frmConfig::setTempoUpdateGoogle(const QTime& tempo)
{
    tmeUpdateGoogle->setTime(tempo.isValid() ? tempo : QTime(0, 0));
}

bool frmConfig::getKeepAlive() const
{
    return chkKeepAlive->isChecked();
}

void frmConfig::setKeepAlive(bool ligado)
{
    chkKeepAlive->setChecked(ligado);
}

bool frmConfig::getEnviarLogConexao() const
{
    return chkEnviarLogConexao->isChecked();
}

void frmConfig::setEnviarLogConexao(bool enviar)
{
    chkEnviarLogConexao->setChecked(enviar);
}

int frmConfig::exec()
{
    SDEBUG(1, " %s\n", " > exec()");
    return QDialog::exec();
}

// answers
void frmConfig::getConfTempoExpOk(uint16_t, uint32_t, uint32_t, uint8_t) {}
void frmConfig::getPerfilRestricaoOk(int16_t, QList<QStringList>) {}
void frmConfig::getIpsRestricaoOk(int16_t, QList<QStringList>) {}
void frmConfig::getLoginsRestricaoOk(int16_t, QList<QStringList>) {}
