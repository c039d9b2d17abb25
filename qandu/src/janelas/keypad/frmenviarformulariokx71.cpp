#include "keypad/frmenviarformulariokx71.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QRegExp>
#include <QRegExpValidator>
#include <QTimeEdit>
#include <QVBoxLayout>

#include "state/cliconf.h"
#include "core/sdebug.h"
#include "keypad/macrokx71.h"

namespace {
// Equipment model whose forms can be filled but not sent.
constexpr int MODELO_SEM_ENVIO = 22;

enum TipoCampo { DECIMAL = 0, NUMERICO = 1, TEXTO = 2, SELECAO = 3, CHECAGEM = 4, DATA = 5, HORA = 6 };

const char* const ID_NENHUMA = "0";
const char* const ID_TEXTO_LIVRE = "4294967295";
} // namespace

frmEnviarFormularioKx71::frmEnviarFormularioKx71(QWidget* parent, cliConf* conf)
    : QDialog(parent), conf(conf)
{
    SDEBUG(8, " %s\n", "Criando objeto macro");
    setObjectName(QStringLiteral("dlgEnviarFormularioKx71"));
    resize(400, 300);
    auto* vboxLayout = new QVBoxLayout(this);
    vboxLayout->setSpacing(6);
    vboxLayout->setContentsMargins(9, 9, 9, 9);
    frmPrincipal = new QFrame(this);
    frmPrincipal->setObjectName(QStringLiteral("frmPrincipal"));
    frmPrincipal->setFrameShape(QFrame::StyledPanel);
    frmPrincipal->setFrameShadow(QFrame::Raised);
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("frame"));
    frame->setMaximumHeight(50);
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    auto* hboxLayout = new QHBoxLayout(frame);
    hboxLayout->setSpacing(6);
    hboxLayout->setContentsMargins(9, 9, 9, 9);
    hboxLayout->addWidget(new QLabel(tr("Macro de resposta:"), frame));
    cmbResposta = new QComboBox(frame);
    cmbResposta->setObjectName(QStringLiteral("cmbResposta"));
    cmbResposta->setMinimumWidth(150);
    hboxLayout->addWidget(cmbResposta);
    hboxLayout->addStretch();
    btnOk = new QPushButton(QIcon(QStringLiteral(":/main/imagens/ok.png")), tr("&Ok"), this);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnCancel = new QPushButton(QIcon(QStringLiteral(":/main/imagens/cancelar.png")), tr("&Cancelar"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    auto* hboxLayout1 = new QHBoxLayout;
    hboxLayout1->setSpacing(6);
    hboxLayout1->addStretch();
    hboxLayout1->addWidget(btnOk);
    hboxLayout1->addWidget(btnCancel);
    hboxLayout1->addStretch();
    vboxLayout->addWidget(frmPrincipal);
    vboxLayout->addWidget(frame);
    vboxLayout->addLayout(hboxLayout1);
    layoutFormulario = new QVBoxLayout(frmPrincipal);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnOk, &QPushButton::clicked, this, &frmEnviarFormularioKx71::on_btnOk_clicked);
    connect(cmbResposta, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &frmEnviarFormularioKx71::on_cmbResposta_currentIndexChanged);
    adjustSize();
}

frmEnviarFormularioKx71::~frmEnviarFormularioKx71()
{
    SDEBUG(8, " %s\n", "> Destruindo objeto");
}

void frmEnviarFormularioKx71::limpar()
{
    SDEBUG(1, " %s\n", " > limpar()");
}

void frmEnviarFormularioKx71::setDados(uint32_t, const QList<QStringList>& linhas, uint32_t veioid)
{
    veiculo = conf->getVeiculo(veioid);
    linhasLayout = linhas;
    carregarMacrosResposta(linhas);
    btnOk->setEnabled(veiculo.getEquipModelo() != MODELO_SEM_ENVIO);
}

// The reply choice: none, free text, then the macro entries of the layout whose
// current name is cached.
void frmEnviarFormularioKx71::carregarMacrosResposta(const QList<QStringList>& linhas)
{
    SDEBUG(8, " %s\n", "carregarMacrosResposta()");
    idsResposta.clear();
    cmbResposta->clear();
    QStringList nomes{tr("Nenhuma"), tr("Texto livre")};
    idsResposta << QLatin1String(ID_NENHUMA) << QLatin1String(ID_TEXTO_LIVRE);
    for (const QStringList& l : linhas) {
        SDEBUG(8, "oid=%s\n", SDEBUG_TXT(l.value(3)));
        if (l.value(5).toInt() != 0 || l.value(1).isEmpty())
            continue;
        QString nome;
        if (!conf->getMacroKx71Atual(l.value(3).toUInt(), nome) || nome.isEmpty())
            continue;
        idsResposta << l.value(3);
        nomes << nome;
    }
    cmbResposta->addItems(nomes);
}

void frmEnviarFormularioKx71::on_cmbResposta_currentIndexChanged(int index)
{
    SDEBUG(8, " %s\n", "on_cmbResposta_currentIndexChanged()");
    if (index >= 0)
        oidResposta = idsResposta.value(index).toUInt();
}

void frmEnviarFormularioKx71::setMacro(dadosMacroKx71 macro)
{
    setWindowTitle(tr("Enviar formulário Kx71 - ") + macro.getMtkxnome());
    processarMacro(macro.getMtkxmacro());
}

void frmEnviarFormularioKx71::processarMacro(const QString& macro)
{
    SDEBUG(8, " %s\n", "processarMacro()");
    SDEBUG(8, "Macro %s\n", SDEBUG_TXT(macro));
    for (const QString& linha : macro.split(QLatin1Char('\n')))
        processarLinhaMacro(prepararLinhaMacro(linha));
}

QString frmEnviarFormularioKx71::formatarTamanho(int tamanho)
{
    if (tamanho >= 1000)
        return QStringLiteral("000");
    return QString::number(tamanho).rightJustified(3, QLatin1Char('0'));
}

QString frmEnviarFormularioKx71::prepararLinhaMacro(QString linha)
{
    linha.remove(MARCA_LOGOUT_KX71);
    static const char* const fixos[][2] = {
        {"(\\[(d\\w*(/\\w*)*)\\])", "[d,000]"}, {"(\\[(D\\w*(/\\w*)*)\\])", "[D,000]"},
        {"(\\[(h\\w*)\\])", "[h,000]"},         {"(\\[(H\\w*)\\])", "[H,000]"},
        {"(\\[(e\\w*)\\])", "[e,000]"},         {"(\\[(E\\w*)\\])", "[E,000]"},
        {"(\\[(r\\w*)\\])", "[r,000]"},         {"(\\[(R\\w*)\\])", "[R,000]"},
        {"(\\[(l\\w*)\\])", "[l,006]"},         {"(\\[(L\\w*)\\])", "[L,006]"},
        {"(\\[(s\\w*)\\])", "[s,005]"},         {"(\\[(S\\w*)\\])", "[S,005]"}};
    for (const auto& f : fixos)
        linha.replace(QRegExp(QLatin1String(f[0])), QLatin1String(f[1]));
    static const char* const largos[][2] = {
        {"(\\[(c\\w*)\\])", "c"}, {"(\\[(C\\w*)\\])", "C"}, {"(\\[(n\\w*)\\])", "n"},
        {"(\\[(N\\w*)\\])", "N"}, {"\\[(f\\w*,f\\w*)\\]", "f"}, {"\\[(F\\w*,F\\w*)\\]", "F"}};
    for (const auto& l : largos) {
        QRegExp rx{QString::fromLatin1(l[0])};
        int pos = 0;
        while ((pos = rx.indexIn(linha, pos)) != -1) {
            const QString token = QLatin1Char('[') + QLatin1String(l[1]) + QLatin1Char(',')
                + formatarTamanho(rx.matchedLength() - 2) + QLatin1Char(']');
            linha.replace(pos, rx.matchedLength(), token);
            pos += token.length();
        }
    }
    return linha;
}

QWidget* frmEnviarFormularioKx71::criarCampo(QChar letra, int largura, stCampoFormulario* campo)
{
    auto linhaTexto = [this, largura](const QString& padrao) {
        auto* e = new QLineEdit(this);
        e->setMinimumSize(150, 29);
        e->setValidator(new QRegExpValidator(QRegExp(padrao), this));
        e->setMaxLength(largura);
        return e;
    };
    const QString digitos = QStringLiteral("[0-9]*");
    const uint8_t maiuscula = letra.isUpper() ? 1 : 0;
    switch (letra.toLatin1()) {
    case 'c': case 'C':
        *campo = {TEXTO, nullptr, maiuscula};
        return linhaTexto(QStringLiteral("(([a-z]|[A-Z]|[0-9]|[:!?$@%\\(\\)\\-\\*/=,\\.\\s])*)"));
    case 'n': case 'N':
        *campo = {NUMERICO, nullptr, maiuscula};
        return linhaTexto(digitos);
    case 'f': case 'F':
        *campo = {DECIMAL, nullptr, maiuscula};
        return linhaTexto(QStringLiteral("([0-9]+)|([1-9]+,[0-9]*)|(0,[0-9]*)"));
    case 'l': case 'L':
        *campo = {NUMERICO, nullptr, 1};
        return linhaTexto(digitos);
    case 's': case 'S': {
        *campo = {NUMERICO, nullptr, 1};
        QLineEdit* e = linhaTexto(digitos);
        e->setEchoMode(QLineEdit::Password);
        return e;
    }
    case 'd': case 'D': {
        *campo = {DATA, nullptr, maiuscula};
        auto* d = new QDateEdit(QDate::currentDate(), this);
        d->setCalendarPopup(true);
        return d;
    }
    case 'h': case 'H': {
        *campo = {HORA, nullptr, maiuscula};
        auto* t = new QTimeEdit(QTime::currentTime(), this);
        t->setDisplayFormat(QStringLiteral("HH:mm"));
        return t;
    }
    case 'r': case 'R':
        *campo = {SELECAO, nullptr, maiuscula};
        return new QRadioButton(this);
    case 'e': case 'E':
        *campo = {CHECAGEM, nullptr, 0};
        return new QCheckBox(this);
    default:
        return nullptr;
    }
}

// One row of labels and input widgets; tokens with other letters and unmatched "[" vanish.
void frmEnviarFormularioKx71::processarLinhaMacro(const QString& linha)
{
    SDEBUG(8, " %s\n", "processarLinhaMacro()");
    if (linha.isEmpty())
        return;
    auto* fila = new QHBoxLayout;
    QString pendente;
    for (int i = 0; i < linha.length(); ++i) {
        if (linha.at(i) != QLatin1Char('[')) {
            pendente += linha.at(i);
            continue;
        }
        if (i + 6 >= linha.length() || linha.at(i + 6) != QLatin1Char(']'))
            continue;
        stCampoFormulario campo{};
        if (QWidget* w = criarCampo(linha.at(i + 1), linha.mid(i + 3, 3).toInt(), &campo)) {
            fila->addWidget(new QLabel(pendente, this));
            fila->addWidget(w);
            campo.campo = w;
            campos << campo;
            pendente.clear();
        }
        i += 6;
    }
    if (!pendente.isEmpty())
        fila->addWidget(new QLabel(pendente, this));
    fila->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    layoutFormulario->addLayout(fila);
}

void frmEnviarFormularioKx71::on_btnOk_clicked()
{
    bool temSelecao = false;
    bool escolhida = false;
    for (const stCampoFormulario& c : campos) {
        if (c.tipo == SELECAO && c.obrigatorio) {
            temSelecao = true;
            escolhida = escolhida || static_cast<QRadioButton*>(c.campo)->isChecked();
            continue;
        }
        if (c.tipo > TEXTO || !c.obrigatorio || !static_cast<QLineEdit*>(c.campo)->text().isEmpty())
            continue;
        const QString textos[] = {tr("O campo decimal é obrigatório, por favor preencha-o."),
                                  tr("O campo numérico é obrigatório, por favor preencha-o."),
                                  tr("O campo texto é obrigatório, por favor preencha-o.")};
        QMessageBox::critical(this, tr("Erro de preenchimento"), textos[c.tipo], QMessageBox::Ok);
        c.campo->setFocus();
        return;
    }
    if (temSelecao && !escolhida) {
        QMessageBox::critical(this, tr("Erro de preenchimento"),
                              tr("O campo de seleção é obrigatório, por favor, escolha um deles."), QMessageBox::Ok);
        return;
    }
    accept();
}

QString frmEnviarFormularioKx71::mensagem(bool ocultarSenhas) const
{
    QString m;
    for (const stCampoFormulario& c : campos) {
        switch (c.tipo) {
        case DECIMAL:
        case NUMERICO:
        case TEXTO: {
            const auto* e = static_cast<const QLineEdit*>(c.campo);
            const QString valor = e->text().simplified();
            m += ocultarSenhas && e->echoMode() == QLineEdit::Password ? QString(valor.length(), QLatin1Char('*'))
                                                                       : valor;
            break;
        }
        case SELECAO:
            m += QChar(static_cast<const QRadioButton*>(c.campo)->isChecked() ? 0x90 : 0x8F);
            break;
        case CHECAGEM:
            m += QChar(static_cast<const QCheckBox*>(c.campo)->isChecked() ? 0x8E : 0x8D);
            break;
        case DATA:
            m += static_cast<const QDateEdit*>(c.campo)->date().toString(QStringLiteral("dd/MM/yy"));
            break;
        case HORA:
            m += static_cast<const QTimeEdit*>(c.campo)->time().toString(QStringLiteral("HH:mm"));
            break;
        }
        m += QLatin1Char('^');
    }
    return m;
}

QString frmEnviarFormularioKx71::criarMensagem() const
{
    SDEBUG(8, " %s\n", "criarMensagem()");
    const QString m = mensagem(false);
    // Passwords never reach the log in the clear.
    SDEBUG(8, "Mensagem %s\n", SDEBUG_TXT(mensagem(true)));
    return m;
}
