/*
 * Lists the printer's tags as constant rows and registers them with a processor, which leaves
 * unregistered tags in the text as unknown. The block flag decides how a tag is read: a block
 * takes everything up to its closing tag as content, while any other tag is replaced by itself.
 * The bytes for the printer are chosen by the translation code, which compares the same names, so
 * a name changed here has to change there as well.
 */
#include "printing/pos/tag_table.h"

namespace zelt {
namespace {

// Rows without it are single tags, since TagDefinition sets block to false by default.
constexpr bool kBlock = true;

// Styles are pairs of separate switches rather than blocks, so "<n>" may end after another style
// that began inside it. "</ad>", "</ae>" and "</ce>" are alignment commands and also close the
// blocks of the same name: in "<ad>x</ad>" the closing tag is consumed with the block, while a
// "</ad>" met by itself is translated as a command.
constexpr TagDefinition kTextTags[] = {
    {"<e>", "Liga Expandido"},
    {"</e>", "Desliga Expandido"},
    {"<a>", "Liga Altura Dupla"},
    {"</a>", "Desliga Altura Dupla"},
    {"<n>", "Liga Negrito"},
    {"</n>", "Desliga Negrito"},
    {"<s>", "Liga Sublinhado"},
    {"</s>", "Desliga Sublinhado"},
    {"<c>", "Liga Condensado"},
    {"</c>", "Desliga Condensado"},
    {"<i>", "Liga Italico"},
    {"</i>", "Desliga Italico"},
    {"</fn>", "Fonte Normal"},
    {"</fa>", "Liga Fonte Tipo A (normal)"},
    {"</fb>", "Liga Fonte Tipo B (condensada)"},
    {"<in>", "Liga Fonte Invertida (Fundo Preto)"},
    {"</in>", "Desliga Fonte Invertida"},
    {"</ae>", "Liga Alinhamento a Esquerda"},
    {"</ce>", "Liga Alinhamento ao Centro"},
    {"</ad>", "Liga Alinhamento a Direita"},
    {"</linha_simples>", "Imprime Linha Simples"},
    {"</linha_dupla>", "Imprime Linha Dupla"},
    {"</pular_linhas>", "Pula N Linhas de acordo com propriedade do componente"},
    {"</logo>", "Imprime Logotipo já gravado na Impressora (use utilitário do fabricante)"},
    {"</corte>", "Efetua Corte, conforme configuração de \"TipoCorte\""},
    {"</corte_parcial>", "Efetua Corte Parcial no Papel (não disponivel em alguns modelos)"},
    {"</corte_total>", "Efetua Corte Total no papel"},
    {"</abre_gaveta>", "Aciona a abertura da Gaveta de Dinheiro"},
    {"</beep>", "Emite um Beep na Impressora (não disponivel em alguns modelos)"},
    {"</zera>", "Reseta as configurações de Fonte Alinhamento.<LF>Ajusta Página de Código e Espaço entre Linhas"},
    {"</lf>", "Pula para a própxima linha"},
    {"</cr>", "Retorna para o Inicio da Linha"},
    {"</reset>", "Reseta as configurações de Fonte Alinhamento"},
    {"<ad>", "Texto Alinhado a Direita", kBlock},
    {"<ae>", "Texto Alinhado a Esquerda", kBlock},
    {"<ce>", "Texto Centralizado", kBlock},
};

// DefaultBlock compares these names directly with the lower-case tag it is given, so they must be
// written in lower case with both brackets; the tidying in SetNome reaches just the registered
// copies.
constexpr TagDefinition kBarCodeTags[] = {
    {"<ean8>", "Cod.Barras EAN8 - 7 numeros e 1 dig.verificador", kBlock},
    {"<ean13>", "Cod.Barras EAN13 - 12 numeros e 1 dig.verificador", kBlock},
    {"<std>", "Cod.Barras \"Standard 2 of 5\" - apenas números, tamanho livre", kBlock},
    {"<inter>", "Cod.Barras \"Interleaved 2 of 5\" - apenas números, tamanho PAR", kBlock},
    {"<code11>", "Cod.Barras Code11 - apenas números, tamanho livre", kBlock},
    {"<code39>", "Cod.Barras Code39 - Aceita: 0..9,A..Z, ,$,%,*,+,-,.,/, tamanho livre", kBlock},
    {"<code93>", "Cod.Barras Code93 - Aceita: 0..9,A..Z,-,., ,$,/,+,%, tamanho livre", kBlock},
    {"<code128>", "Cod.Barras Code128 - Todos os caracteres ASCII, tamanho livre", kBlock},
    {"<upca>", "Cod.Barras UPCA - 11 numeros e 1 dig.verificador", kBlock},
    {"<upce>", "Cod.Barras UPCE - 11 numeros e 1 dig.verificador", kBlock},
    {"<codabar>", "Cod.Barras CodaBar - Aceita: 0..9,A..D,a..d,$,+,-,.,/,:, tamanho livre", kBlock},
    {"<msi>", "Cod.Barra MSI - Apenas números, 1 dígito verificador", kBlock},
    {"<code128a>", "Cod.Barras Code128 - Subtipo A", kBlock},
    {"<code128b>", "Cod.Barras Code128 - Subtipo B (padrão) = <code128>", kBlock},
    {"<code128c>", "Cod.Barras Code128 - Subtipo C (informar valores em BCD)", kBlock},
    {"<qrcode>", "Cod.Barras QrCode", kBlock},
};

// A setting takes effect when its block is reached, so it must stand before whatever it is meant
// to change. "<qrcode>" is here and among the bar codes; both rows are blocks, so it does not
// matter which one AcharTag returns. "<ignorar_tags>" is handled by the processor itself but still
// needs its row, because an unknown tag does not get as far as the block translation.
constexpr TagDefinition kSettingTags[] = {
    {"<abre_gaveta>", "Abertura de Gaveta Específica (1 ou 2)", kBlock},
    {"<barra_mostrar>", "Configura se deve exibir conteudo abaixo do Cod.Barras: 0-NAO; 1-SIM", kBlock},
    {"<barra_largura>", "Configura a Largura das Barras do Cod.Barras: 0 a 5. (0=default)", kBlock},
    {"<barra_altura>", "Configura a Altura do Cod.Barras: 0 a 255. (0=default)", kBlock},
    {"<qrcode>", "Imprime QRCode de acordo com \"ConfigQRCode\"", kBlock},
    {"<qrcode_tipo>", "Configura o Tipo de QRCode: 1,2", kBlock},
    {"<qrcode_largura>", "Configura a Largura do QRCode: 1 a 16", kBlock},
    {"<qrcode_error>", "Configura o Error Level do QRCode: 0 a 3", kBlock},
    {"<bmp>",
     "Imprime Imagem BMP monocromática. Conteúdo pode ser: Path da Imagem, Stream em Base64 ou AscII Art (0 e 1)",
     kBlock},
    {"<mp>", "Liga Modo de Impressão em Página (em memória)"},
    {"</mp>", "Desliga Modo de Impressão Página (em memória)"},
    {"</mp_imprimir>", "Comanda a Impressão da Página na memória"},
    {"<mp_direcao>", "Direção Texto no Modo Página: 0-Esquerda/Direta, 1-Topo/Baixo, 2-Direita/Esquerda, 3-Baixo/Topo",
     kBlock},
    {"<mp_esquerda>", "Posição Inicial Horizontal Modo Página (Esquerda)", kBlock},
    {"<mp_topo>", "Posição Inicial Vertical Modo Página (Topo)", kBlock},
    {"<mp_largura>", "Largura da Região no Modo Página", kBlock},
    {"<mp_altura>", "Altura da Região no Modo Página", kBlock},
    {"<mp_espaco>", "Espaço entre Linhas na Região no Modo Página", kBlock},
    {"</mp_configurar>", "Envia a configuração de Coordenadas da Região e direção do Modo Página"},
    {"<mp_pos>", "Define Posição X,Y no Modo Página", kBlock},
    {"<logo_imprimir>", "Configura a Impressão ou não do Logo Tipo: 0-NÃO, 1-SIM (default = 1)", kBlock},
    {"<logo_kc1>", "Configura a posição KC1 do Logo a ser impresso. Ex: 0=48", kBlock},
    {"<logo_kc2>", "Configura a posição KC2 do Logo a ser impresso. Ex: 1=49", kBlock},
    {"<logo_fatorx>", "Configura o aumento Horizonal do Logo, de 1 a 4", kBlock},
    {"<logo_fatory>", "Configura o aumento Vertical do Logo, de 1 a 4", kBlock},
    {"<ignorar_tags>", "Ignora todas as Tags contidas no Bloco", kBlock},
};

}  // namespace

// Call it once for a processor: AddTags appends without looking for duplicates. On an empty list
// the order gives "<e>" number 1, "<ean8>" 37 after the 36 text tags, and "<abre_gaveta>" 53 after
// 16 more.
void AddPrinterTags(TZeltTagProcessor& processor) {
  processor.AddTags(kTextTags);
  processor.AddTags(kBarCodeTags);
  processor.AddTags(kSettingTags);
}

// The span points to a constant with static storage, so it stays valid for the whole run.
std::span<const TagDefinition> BarCodeTags() { return kBarCodeTags; }

}  // namespace zelt
