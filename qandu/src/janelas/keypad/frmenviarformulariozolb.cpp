#include "keypad/frmenviarformulariozolb.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTimeEdit>
#include <QVBoxLayout>

#include "core/sdebug.h"

namespace {
enum { TIPO, LARGURA, OBRIGATORIO, LINHA, COLUNA, TEXTO };
constexpr int TAMANHO_REGISTRO = 8;

int chave(const QVariantList& e)
{
    return e.at(LINHA).toInt() * 100 + e.at(COLUNA).toInt();
}
} // namespace

frmEnviarFormularioZolb::frmEnviarFormularioZolb(const QString& placa, const QString& n, const QString& macro,
                                                 QWidget* parent)
    : QDialog(parent), nome(n)
{
    SDEBUG(1, " %s\n", "> Criando objeto");
    setWindowTitle(placa + QStringLiteral(" - ") + nome);
    btnOk = new QPushButton(QIcon(QStringLiteral(":/main/imagens/ok.png")), tr("&Enviar"), this);
    btnOk->setDefault(true);
    btnCancelar = new QPushButton(QIcon(QStringLiteral(":/main/imagens/cancelar.png")), tr("&Cancelar"), this);
    chkMotorista = new QCheckBox(
        tr("Para solicitar o preenchimento por parte do motorista, a check box deverá estar marcada."), this);
    vbox = new QVBoxLayout(this);
    connect(btnOk, &QPushButton::clicked, this, &frmEnviarFormularioZolb::btnOk_clicked);
    connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
    montarFormulario(macro);
    vbox->addWidget(chkMotorista);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(btnOk);
    botoes->addStretch();
    botoes->addWidget(btnCancelar);
    botoes->addStretch();
    vbox->addLayout(botoes);
}

frmEnviarFormularioZolb::~frmEnviarFormularioZolb()
{
    SDEBUG(1, " %s\n", "> Destruindo objeto");
}

// Labels from the stored lines ("*" marks where a field was taken out) and one input per
// field record, ordered by line and column.
void frmEnviarFormularioZolb::montarFormulario(const QString& macro)
{
    pagina = macro.mid(0, 2).toInt();
    posicao = macro.mid(2, 2).toInt();
    QString resto = macro.mid(macro.indexOf(QLatin1Char(':')) + 1);
    resto = resto.mid(resto.indexOf(QLatin1Char(':')) + 1);
    const int abre = resto.indexOf(QLatin1Char('['));
    const QString textos = abre < 0 ? resto : resto.left(abre);
    const QString registros = abre < 0 ? QString() : resto.mid(abre + 1);
    if (registros.isEmpty()) {
        const Elemento rotulo{QStringLiteral("L"), 0, 0, 0, 0, QString(textos).replace(QLatin1Char('|'), QLatin1Char('\n'))};
        adicionarElemento(rotulo);
        criarCampo(rotulo);
        return;
    }
    QStringList campos;
    for (int i = 0; i < (registros.size() - 1) / TAMANHO_REGISTRO; ++i)
        campos << registros.mid(i * TAMANHO_REGISTRO, TAMANHO_REGISTRO);
    const QStringList linhas = textos.split(QLatin1Char('|'));
    for (int i = 0; i < linhas.size(); ++i) {
        const QString& linha = linhas.at(i);
        int coluna = 0;
        const QStringList pedacos = linha.split(QLatin1Char('*'));
        for (int j = 0; j < pedacos.size(); ++j) {
            adicionarElemento({QStringLiteral("L"), 0, 0, i, coluna, pedacos.at(j)});
            coluna = qMax(0, linha.indexOf(QLatin1Char('*'), coluna + 1) + 1 + 2 * j);
        }
        for (const QString& r : qAsConst(campos)) {
            if (r.size() != TAMANHO_REGISTRO || r.left(2).toInt() != i)
                continue;
            adicionarElemento({r.mid(4, 1), r.mid(5, 2).toInt(), r.mid(7, 1).toInt(), i, r.mid(2, 2).toInt(), QString()});
        }
    }
    for (const Elemento& e : qAsConst(elementos))
        criarCampo(e);
}

void frmEnviarFormularioZolb::adicionarElemento(const Elemento& elemento)
{
    int i = 0;
    while (i < elementos.size() && chave(elementos.at(i)) <= chave(elemento))
        ++i;
    elementos.insert(i, elemento);
}

void frmEnviarFormularioZolb::criarCampo(const Elemento& elemento)
{
    const QString tipo = elemento.at(TIPO).toString().left(1);
    if (tipo.isEmpty())
        return;
    const int linha = elemento.at(LINHA).toInt();
    QHBoxLayout* fila = nullptr;
    if (linha < vbox->count())
        fila = qobject_cast<QHBoxLayout*>(vbox->itemAt(linha)->layout());
    if (!fila) {
        fila = new QHBoxLayout;
        vbox->addLayout(fila);
    }
    QWidget* campo = nullptr;
    if (tipo == QLatin1String("L")) {
        auto* rotulo = new QLabel(elemento.at(TEXTO).toString(), this);
        rotulo->setTextFormat(Qt::PlainText);
        campo = rotulo;
    } else if (tipo == QLatin1String("D")) {
        campo = new QDateEdit(this);
    } else if (tipo == QLatin1String("H")) {
        campo = new QTimeEdit(this);
    } else {
        auto* texto = new QLineEdit(this);
        texto->setMaxLength(elemento.at(LARGURA).toInt());
        // "|" separates the values of the message.
        texto->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[^|]*")), texto));
        campo = texto;
    }
    fila->addWidget(campo);
    campos << campo;
    tipos += tipo;
    if (tipo == QLatin1String("L"))
        return;
    auto* branco = new QCheckBox(this);
    branco->setToolTip(tr("Em branco  "));
    connect(branco, &QCheckBox::toggled, campo, &QWidget::setDisabled);
    connect(chkMotorista, &QCheckBox::toggled, branco, &QCheckBox::setChecked);
    fila->addWidget(branco);
    campos << branco;
    tipos += QLatin1Char('L');
    if (tipo != QLatin1String("D") && tipo != QLatin1String("H") && elemento.at(LARGURA).toInt() == 0) {
        campo->hide();
        branco->hide();
    }
}

void frmEnviarFormularioZolb::btnOk_clicked()
{
    SDEBUG(1, " %s\n", "btnOk_clicked()");
    mensagem = QString::asprintf("%02d%02d01:", pagina, posicao) + nome + QLatin1Char(':');
    for (int i = 0; i < campos.size(); ++i) {
        const QChar tipo = tipos.at(i);
        if (!QStringLiteral("CNDH").contains(tipo))
            continue;
        auto* branco = qobject_cast<QCheckBox*>(campos.value(i + 1));
        if (branco && branco->isChecked()) {
            mensagem += QLatin1Char('|');
            continue;
        }
        if (tipo == QLatin1Char('D'))
            mensagem += qobject_cast<QDateEdit*>(campos.at(i))->date().toString(QStringLiteral("dd/MM/yy"));
        else if (tipo == QLatin1Char('H'))
            mensagem += qobject_cast<QTimeEdit*>(campos.at(i))->time().toString(QStringLiteral("hh:mm"));
        else
            mensagem += qobject_cast<QLineEdit*>(campos.at(i))->text();   // C or N
        mensagem += QLatin1Char('|');
    }
    accept();
}
