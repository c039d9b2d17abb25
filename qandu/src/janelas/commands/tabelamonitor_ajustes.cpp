// Command slots of the monitor table that adjust the onboard equipment: gradual block,
// time zone, hour meter, odometer, duress password and the two alarm resets.
#include <QBoxLayout>
#include <QComboBox>
#include <QDialog>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRegExpValidator>
#include <QSpinBox>

#include "admin/permissoes.h"
#include "commands/botoesdialogo.h"
#include "state/cliconf.h"
#include "monitor/frmsetarsenhacoacao.h"
#include "monitor/tabelamonitor.h"
#include "widgets/perguntasimnao.h"

namespace {

// Command rights of these slots.
constexpr int COM_BLOQUEIO = 0;
constexpr int COM_FUSO_HORARIO = 6;
constexpr int COM_HORIMETRO = 14;
constexpr int COM_SENHA_COACAO = 21;
constexpr int COM_RESET_ALARME = 22;
constexpr int COM_UNDO_ALARME = 23;

constexpr int HORIMETRO_MAXIMO = 5256000;   // ten years of 365 days, in minutes
constexpr uint SENHA_COACAO_MAXIMA = 65535;

// A parameter dialog of the commands: a child of the table, its tooltip on the whole window.
void prepararDialogo(QDialog& dialogo, const char* nome, const QString& titulo, const QString& dica,
                     const QString& icone = QString())
{
    dialogo.setObjectName(QLatin1String(nome));
    dialogo.setWindowTitle(titulo);
    dialogo.setToolTip(dica);
    if (!icone.isEmpty())
        dialogo.setWindowIcon(QIcon(icone));
}

// Text of a whole-hour offset: "GMT", "GMT+3", "GMT-3".
QString textoFuso(int fuso)
{
    if (fuso == 0)
        return QStringLiteral("GMT");
    if (fuso > 0)
        return QStringLiteral("GMT+%1").arg(fuso);
    return QStringLiteral("GMT%1").arg(fuso);
}

bool modeloComDecimos(uint8_t modelo)
{
    for (uint8_t m : {1, 8, 10, 13, 15, 18, 22, 24})
        if (modelo == m)
            return true;
    return false;
}

} // namespace

void tabelaMonitor::cmdBloqueioGradualOn()
{
    // Blocks like the plain block, so it asks for the same right.
    const uint32_t veioid = veiculoComPermissao(COM_BLOQUEIO);
    if (veioid == 0)
        return;
    const dadosVeiculo veiculo = conf->getVeiculo(veioid);
    const dadosVeiculo_posicao posicao = conf->getVeiculo_posicao(veioid);
    const QString pergunta = tr("Tem certeza que deseja bloquear este veí\u00ad" "culo?\n\n") + tr("Velocidade: ")
                             + QString::number(posicao.getVeipvelocidade()) + QStringLiteral("km/h\n")
                             + tr("Ignição: ") + (posicao.getVeipignicao() != 0 ? tr("Ligada") : tr("Desligada"))
                             + QStringLiteral("\n") + tr("Data da última posição: ") + posicao.getVeipdata();
    const QString titulo = veiculo.getVeiplaca() + tr(" - Envio de comando");
    if (perguntarSimNao(this, titulo, pergunta, tr("&Sim"), tr("&Não")))
        emit bloquearGradual(this, veioid);
}

// The offset chosen in the time zone dialog, or false when it was not accepted.
bool tabelaMonitor::perguntarFusoHorario(const QString& titulo, int32_t* fuso)
{
    QDialog dialogo(this);
    prepararDialogo(dialogo, "dlgAjusteFusoHorario", titulo, tr("Selecione o Fuso Horário desejado!"));
    auto* linha = new QHBoxLayout(&dialogo);
    auto* legenda = new QLabel(tr("Fuso Horário:"), &dialogo);
    auto* lista = new QComboBox(&dialogo);
    lista->setObjectName(QStringLiteral("cboFusoHorario"));
    for (int f = -12; f <= 12; ++f)
        lista->addItem(textoFuso(f));
    lista->setCurrentIndex(0);
    linha->addWidget(legenda);
    linha->addWidget(lista);
    adicionarOkCancelar(&dialogo, linha);
    if (dialogo.exec() != QDialog::Accepted)
        return false;
    *fuso = lista->currentIndex() - 12;
    return true;
}

void tabelaMonitor::cmdAjusteFusoHorarioKx71()
{
    if (veiculoComPermissao(COM_FUSO_HORARIO) == 0)
        return;
    int32_t fuso = 0;
    if (!perguntarFusoHorario(tr("Ajuste Fuso Horário"), &fuso))
        return;
    if (const uint32_t veioid = veiculoDoComando())
        emit fusoHorarioKx71(this, veioid, fuso);
}

void tabelaMonitor::cmdAjusteFusoHorarioWrp8()
{
    if (veiculoComPermissao(COM_FUSO_HORARIO) == 0)
        return;
    int32_t fuso = 0;
    if (!perguntarFusoHorario(tr("Ajuste Fuso Horário - Wrp8"), &fuso))
        return;
    if (const uint32_t veioid = veiculoDoComando())
        emit fusoHorarioWrp8(this, veioid, fuso);
}

void tabelaMonitor::cmdAjusteHorimetro()
{
    if (veiculoComPermissao(COM_HORIMETRO) == 0)
        return;
    QDialog dialogo(this);
    prepararDialogo(dialogo, "dlgAjusteHorimetro", tr("Ajuste do Horí\u00admetro"),
                    tr("Selecione o valor do horí\u00admetro desejado!"),
                    QStringLiteral(":/main/imagens/horimetro.png"));
    auto* pilha = new QVBoxLayout(&dialogo);
    auto* linha = new QHBoxLayout;
    auto* numero = new QSpinBox(&dialogo);
    numero->setObjectName(QStringLiteral("spbHorimetro"));
    numero->setRange(0, HORIMETRO_MAXIMO);
    numero->setValue(0);
    linha->addWidget(new QLabel(tr("Horí\u00admetro (minutos):"), &dialogo));
    linha->addWidget(numero);
    pilha->addLayout(linha);
    pilha->addLayout(linhaOkCancelar(&dialogo));
    if (dialogo.exec() != QDialog::Accepted)
        return;
    if (const uint32_t veioid = veiculoDoComando())
        emit setHorimetro(this, veioid, static_cast<uint32_t>(numero->value()));
}

void tabelaMonitor::cmdAjusteHodometro()
{
    if (!conf
        || !permissoes::permitir(conf->permissaoComando, permissoes::COM_ODOMETRO, permissoes::Recusa::Odometro))
        return;
    const uint32_t inicial = veiculoDoComando();
    if (inicial == 0)
        return;
    const uint8_t modelo = conf->getVeiculo(inicial).getVeiEquipModelo();

    QDialog dialogo(this);
    prepararDialogo(dialogo, "dlgAjusteHodometro", tr("Ajuste do Odômetro"),
                    tr("Selecione o valor do odômetro desejado!"), QStringLiteral(":/main/imagens/odometro.png"));
    auto* pilha = new QVBoxLayout(&dialogo);
    auto* linha = new QHBoxLayout;
    auto* campo = new QLineEdit(&dialogo);
    campo->setObjectName(QStringLiteral("ledtHodometro"));
    QString legenda;
    if (modelo == 0) {
        campo->setInputMask(QStringLiteral("000.000"));
        legenda = tr("Odômetro (Máx. 100.000 km):");
    } else if (modeloComDecimos(modelo)) {
        campo->setInputMask(QStringLiteral("000.000,0"));
        campo->setText(QStringLiteral("0000000"));
        campo->setCursorPosition(0);
        campo->setValidator(new QRegExpValidator(QRegExp(QStringLiteral("\\d{0,3}(\\.\\d{0,3})*,\\d")), campo));
        campo->setFixedSize(70, 20);
        legenda = tr("Odômetro (Máx. 999.999,9 km):");
    }
    if (!legenda.isEmpty()) {
        auto* rotulo = new QLabel(legenda, &dialogo);
        rotulo->setObjectName(QStringLiteral("lblHodometro"));
        linha->addWidget(rotulo);
    }
    linha->addWidget(campo);
    pilha->addLayout(linha);
    pilha->addLayout(linhaOkCancelar(&dialogo));
    if (dialogo.exec() != QDialog::Accepted)
        return;
    const uint32_t veioid = veiculoDoComando();
    if (veioid == 0)
        return;
    QString digitos = campo->text();
    digitos.remove(QLatin1Char('.')).remove(QLatin1Char(','));
    bool ok = false;
    uint32_t hodometro = digitos.toUInt(&ok, 10);
    if (!ok)
        hodometro = 0;
    emit setHodometro(this, veioid, hodometro);
}

void tabelaMonitor::cmdSetarSenhaCoacao()
{
    const uint32_t veioid = veiculoComPermissao(COM_SENHA_COACAO);
    if (veioid == 0)
        return;
    QPointer<frmSetarSenhaCoacao> janela = new frmSetarSenhaCoacao(this);
    janela->setPlaca(conf->getVeiculo(veioid).getVeiplaca());
    const bool aceita = janela->exec() == QDialog::Accepted;
    const QString senha = janela ? janela->getSenha() : QString();
    delete janela;
    if (!aceita)
        return;
    bool ok = false;
    const uint numero = senha.toUInt(&ok, 10);
    if (!ok || numero == 0)
        return;
    if (numero > SENHA_COACAO_MAXIMA) {
        QMessageBox::information(this, tr("Atenção!"),
                                 tr("O valor máximo para a senha de coação é 65535."), QMessageBox::Ok);
        return;
    }
    emit setarSenhaCoacao(this, veioid, static_cast<uint16_t>(numero));
}

// Question naming the plate, titled with the table's own title; the vehicle id, or 0 to stop.
uint32_t tabelaMonitor::confirmarResetAlarme(int bit, const QString& pergunta)
{
    const uint32_t veioid = veiculoComPermissao(bit);
    if (veioid == 0)
        return 0;
    const QString placa = conf->getVeiculo(veioid).getVeiplaca();
    if (!perguntarSimNao(this, windowTitle(), pergunta + placa + QStringLiteral("?"), tr("&Sim"), tr("&Não")))
        return 0;
    return veioid;
}

void tabelaMonitor::cmdResetEstadoAlarme()
{
    if (const uint32_t veioid = confirmarResetAlarme(
            COM_RESET_ALARME,
            tr("Deseja mesmo resetar o alarme limpando o perfil de segurança para o veí\u00ad" "culo ")))
        emit resetarEstadoAlarme(this, veioid);
}

void tabelaMonitor::cmdUndoEstadoAlarme()
{
    if (const uint32_t veioid = confirmarResetAlarme(
            COM_UNDO_ALARME,
            tr("Deseja mesmo resetar o alarme mantendo o perfil de segurança para o veí\u00ad" "culo ")))
        emit undoEstadoAlarme(this, veioid);
}
