<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>CBlockIndex</name>
    <message>
        <source>--block-index %1：不是整数</source>
        <translation>--block-index %1: not a whole number</translation>
    </message>
    <message>
        <source>--block-index %1：图的 &quot;blocks&quot; 列表只有 %2 项</source>
        <translation>--block-index %1: the diagram lists %2 entries under &quot;blocks&quot;</translation>
    </message>
    <message>
        <source>--block-index %1：没有这个功能块</source>
        <translation>--block-index %1: no such block</translation>
    </message>
    <message>
        <source>空</source>
        <translation>nothing</translation>
    </message>
    <message>
        <source>null</source>
        <translation>null</translation>
    </message>
    <message>
        <source>真假值</source>
        <translation>true or false</translation>
    </message>
    <message>
        <source>数</source>
        <translation>a number</translation>
    </message>
    <message>
        <source>文本</source>
        <translation>a text</translation>
    </message>
    <message>
        <source>列表</source>
        <translation>a list</translation>
    </message>
    <message>
        <source>对象</source>
        <translation>an object</translation>
    </message>
    <message>
        <source>--block-index %1：&quot;blocks&quot; 列表的第 %2 项是%3，不是功能块</source>
        <translation>--block-index %1: entry %2 of &quot;blocks&quot; is %3, not a block</translation>
    </message>
    <message>
        <source>--block-index %1：%2 没有以文本给出的类型，没有插件提供它</source>
        <translation>--block-index %1: %2 has no type given as a text, so no plug-in offers it</translation>
    </message>
    <message>
        <source>--block-index %1：%2 的类型没有插件提供</source>
        <translation>--block-index %1: %2 is of a type no plug-in offers</translation>
    </message>
</context>
<context>
    <name>CBlockItem</name>
    <message>
        <source>与其他功能块重叠：移开它，端口才不会被遮住</source>
        <translation>Overlaps other blocks: move it so that its ports are not hidden</translation>
    </message>
</context>
<context>
    <name>CCheckResultDialog</name>
    <message>
        <source>规则</source>
        <translation>Rule</translation>
    </message>
    <message>
        <source>结果</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>说明</source>
        <translation>Detail</translation>
    </message>
    <message>
        <source>插件检查</source>
        <translation>Plug-in Check</translation>
    </message>
    <message>
        <source>%1：通过所有规则</source>
        <translation>%1: every rule passed</translation>
    </message>
    <message>
        <source>%1：未通过</source>
        <translation>%1: failed</translation>
    </message>
    <message>
        <source>使检查失败的最短编辑序列：%1</source>
        <translation>Shortest edits that fail the check: %1</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>CCommandLine</name>
    <message>
        <source>--%1 需要一个图文件</source>
        <translation>--%1 needs a diagram file</translation>
    </message>
    <message>
        <source>--%1 不能与 --%2 同用</source>
        <translation>--%1 takes no --%2</translation>
    </message>
    <message>
        <source>--export %1：文件后缀必须是 %2 之一</source>
        <translation>--export %1: the suffix must be one of %2</translation>
    </message>
    <message>
        <source>最多只能给出一个图文件</source>
        <translation>give at most one diagram file</translation>
    </message>
    <message>
        <source>--block-index 需要 --script</source>
        <translation>--block-index needs --script</translation>
    </message>
    <message>
        <source>--save 需要一个图文件</source>
        <translation>--save needs a diagram file</translation>
    </message>
    <message>
        <source>与 --save 同用时，--script 需要 --block-index</source>
        <translation>--script with --save needs --block-index</translation>
    </message>
    <message>
        <source>--save 不能与 --screenshot 同用</source>
        <translation>--save takes no --screenshot</translation>
    </message>
    <message>
        <source>无法生成类型为“%1”的功能块</source>
        <translation>no block of type &quot;%1&quot; can be made</translation>
    </message>
    <message>
        <source>无法写入 %1</source>
        <translation>cannot write %1</translation>
    </message>
</context>
<context>
    <name>CDiagramClipboard</name>
    <message>
        <source>剪切</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>创建副本</source>
        <translation>Duplicate</translation>
    </message>
</context>
<context>
    <name>CDiagramExporter</name>
    <message>
        <source>无法导出 %1：只能导出为 %2</source>
        <translation>Cannot export %1: only %2 can be exported</translation>
    </message>
    <message>
        <source>无法写入 %1：%2</source>
        <translation>Cannot write %1: %2</translation>
    </message>
    <message>
        <source>无法导出 %1：无法生成 %2 × %3 的图片</source>
        <translation>Cannot export %1: a picture of %2 × %3 cannot be made</translation>
    </message>
</context>
<context>
    <name>CDiagramFile</name>
    <message>
        <source>没有插件提供功能块类型“%1”</source>
        <translation>No plug-in offers the block type &quot;%1&quot;</translation>
    </message>
    <message>
        <source>复制的功能块</source>
        <translation>the copied blocks</translation>
    </message>
    <message>
        <source>无法写入 %1：%2</source>
        <translation>Cannot write %1: %2</translation>
    </message>
    <message>
        <source>未保存 %1：%2</source>
        <translation>%1 was not saved: %2</translation>
    </message>
    <message>
        <source>其他程序在本图打开或上次保存之后改动了 %1</source>
        <translation>another program changed %1 after this diagram was opened or last saved</translation>
    </message>
    <message>
        <source>要保存的图</source>
        <translation>The diagram to be saved</translation>
    </message>
    <message>
        <source>未保存 %1，编辑器将无法再打开它：%2</source>
        <translation>Not saved to %1, since the editor could not open it again: %2</translation>
    </message>
    <message>
        <source>文件夹 %1 不存在</source>
        <translation>the folder %1 does not exist</translation>
    </message>
    <message>
        <source>文件夹 %1 是只读的</source>
        <translation>the folder %1 is read-only</translation>
    </message>
    <message>
        <source>设备上没有足够的空间（需要 %1 字节，剩余 %2 字节）</source>
        <translation>not enough space left on the device (%1 bytes needed, %2 bytes left)</translation>
    </message>
    <message>
        <source>已取消打开 %1</source>
        <translation>Opening %1 was cancelled</translation>
    </message>
    <message>
        <source>无法打开 %1：%2</source>
        <translation>Cannot open %1: %2</translation>
    </message>
    <message>
        <source>顶层对象</source>
        <translation>the top-level object</translation>
    </message>
    <message>
        <source>无法读取 %1：%2</source>
        <translation>Cannot read %1: %2</translation>
    </message>
    <message>
        <source>%1 超出了编辑器的上限：%2（偏移 %3）</source>
        <translation>%1 is beyond the editor&apos;s limits: %2 (offset %3)</translation>
    </message>
    <message>
        <source>%1 不是有效的 JSON：%2（偏移 %3）</source>
        <translation>%1 is not valid JSON: %2 at offset %3</translation>
    </message>
    <message>
        <source>%1 不是图：需要 &quot;format&quot;: &quot;%2&quot; 和 &quot;blocks&quot; 列表</source>
        <translation>%1 is not a diagram: it needs &quot;format&quot;: &quot;%2&quot; and a &quot;blocks&quot; list</translation>
    </message>
    <message>
        <source>%1 没有给出图格式版本；本编辑器读取版本 %2</source>
        <translation>%1 gives no diagram format version; this editor reads version %2</translation>
    </message>
    <message>
        <source>%1 的图格式版本为 %2；本编辑器读取版本 %3</source>
        <translation>%1 has diagram format version %2; this editor reads version %3</translation>
    </message>
    <message>
        <source>%1 有 %2 个功能块，超过上限 %3 个</source>
        <translation>%1 has %2 blocks, more than the limit of %3</translation>
    </message>
    <message>
        <source>%1 有 %2 条连线，超过上限 %3 条</source>
        <translation>%1 has %2 wires, more than the limit of %3</translation>
    </message>
    <message>
        <source>%1：已略去，它不是功能块</source>
        <translation>%1: left out, it is no block</translation>
    </message>
    <message>
        <source>其 &quot;type&quot; 不是文本</source>
        <translation>its &quot;type&quot; is not a text</translation>
    </message>
    <message>
        <source>没有给出 &quot;type&quot;</source>
        <translation>it gives no &quot;type&quot;</translation>
    </message>
    <message>
        <source>%1：%2；按读取时的原样保留</source>
        <translation>%1: %2; it is kept as it was read</translation>
    </message>
    <message>
        <source>%1：没有位置（或位置不是数），放在左上角</source>
        <translation>%1: no position (or one that is not numbers), placed at the top left</translation>
    </message>
    <message>
        <source>%1：不能写入功能块（%2）</source>
        <translation>%1: cannot be written to the block (%2)</translation>
    </message>
    <message>
        <source>%1：%2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>UTF-32（大端）</source>
        <translation>UTF-32 (big-endian)</translation>
    </message>
    <message>
        <source>UTF-32（小端）</source>
        <translation>UTF-32 (little-endian)</translation>
    </message>
    <message>
        <source>UTF-16（大端）</source>
        <translation>UTF-16 (big-endian)</translation>
    </message>
    <message>
        <source>UTF-16（小端）</source>
        <translation>UTF-16 (little-endian)</translation>
    </message>
    <message>
        <source>带字节顺序标记的 UTF-8</source>
        <translation>UTF-8 with a byte order mark</translation>
    </message>
    <message>
        <source>%1：位置（%2, %3）超出画布的范围（±%4），放在左上角</source>
        <translation>%1: position (%2, %3) is beyond the canvas (±%4); placed at the top left</translation>
    </message>
    <message>
        <source>%1 有 %2 MiB，超过 %3 MiB 的上限</source>
        <translation>%1 has %2 MiB, over the limit of %3 MiB</translation>
    </message>
    <message>
        <source>%1 不是 UTF-8 编码的 JSON：它的编码是 %2；编辑器只读 UTF-8 的文件</source>
        <translation>%1 is no UTF-8 JSON: it is encoded in %2; the editor reads UTF-8 files only</translation>
    </message>
    <message>
        <source>%1 中的键 &quot;%2&quot; 出现了两次（偏移 %3 和 %4），图的含义不明确</source>
        <translation>in %1 the key &quot;%2&quot; is given twice (offsets %3 and %4), so what the diagram means is unclear</translation>
    </message>
    <message>
        <source>连线 %1</source>
        <translation>wire %1</translation>
    </message>
    <message>
        <source>%1 的 &quot;%2&quot;</source>
        <translation>&quot;%2&quot; of %1</translation>
    </message>
    <message>
        <source>%1 的 &quot;properties&quot;</source>
        <translation>&quot;properties&quot; of %1</translation>
    </message>
    <message>
        <source>%1：%2：功能块没有此属性</source>
        <translation>%1: %2: the block has no such property</translation>
    </message>
    <message>
        <source>%1：%2=%3：%4</source>
        <translation>%1: %2=%3: %4</translation>
    </message>
    <message>
        <source>%1：%2 的值“%3”不在功能块提供的选项中</source>
        <translation>%1: the value &quot;%3&quot; of %2 is not among the items the block offers</translation>
    </message>
    <message>
        <source>%1：其 &quot;properties&quot; 不是对象</source>
        <translation>%1: its &quot;properties&quot; are not an object</translation>
    </message>
    <message>
        <source>%1：%2 不是单个值</source>
        <translation>%1: %2 is not a single value</translation>
    </message>
    <message>
        <source>&quot;blocks&quot; 列表的第 %1 项</source>
        <translation>entry %1 of &quot;blocks&quot;</translation>
    </message>
</context>
<context>
    <name>CDiagramProblems</name>
    <message>
        <source>%1：%2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>CDiagramWords</name>
    <message>
        <source>已移除连线 %1</source>
        <translation>Wires removed: %1</translation>
    </message>
    <message>
        <source>；</source>
        <translation>; </translation>
    </message>
    <message>
        <source>%1 和 %2 都是输出：连线从输出连到输入</source>
        <translation>%1 and %2 are both outputs: a wire runs from an output to an input</translation>
    </message>
    <message>
        <source>%1 和 %2 都是输入：连线从输出连到输入</source>
        <translation>%1 and %2 are both inputs: a wire runs from an output to an input</translation>
    </message>
    <message>
        <source>两端都是输出：%1 和 %2</source>
        <translation>both ends are outputs: %1 and %2</translation>
    </message>
    <message>
        <source>两端都是输入：%1 和 %2</source>
        <translation>both ends are inputs: %1 and %2</translation>
    </message>
    <message>
        <source>%1 没有输出 %2</source>
        <translation>%1 has no output %2</translation>
    </message>
    <message>
        <source>%1 没有输入 %2</source>
        <translation>%1 has no input %2</translation>
    </message>
    <message>
        <source>%1 已有连线：一个输入只接一条连线</source>
        <translation>%1 has a wire already: an input takes one</translation>
    </message>
    <message>
        <source>%1 的数据类型为%2，%3 的为%4：连线只连接同一数据类型的端口</source>
        <translation>%1 carries %2 and %3 carries %4: a wire joins ports of one data type</translation>
    </message>
</context>
<context>
    <name>CDocumentFile</name>
    <message>
        <source>无法暂存图：%1</source>
        <translation>Cannot keep the diagram aside: %1</translation>
    </message>
    <message>
        <source>%1；图保存在 %2</source>
        <translation>%1; the diagram is kept in %2</translation>
    </message>
</context>
<context>
    <name>CDrawnPort</name>
    <message>
        <source>%1 · %2 · %3 (%4)</source>
        <translation>%1 · %2 · %3 (%4)</translation>
    </message>
</context>
<context>
    <name>CErrorWords</name>
    <message>
        <source>读取出错</source>
        <translation>read error</translation>
    </message>
    <message>
        <source>写入出错</source>
        <translation>write error</translation>
    </message>
    <message>
        <source>严重错误</source>
        <translation>fatal error</translation>
    </message>
    <message>
        <source>系统资源不足</source>
        <translation>out of system resources</translation>
    </message>
    <message>
        <source>无法打开</source>
        <translation>cannot open</translation>
    </message>
    <message>
        <source>操作已中止</source>
        <translation>aborted</translation>
    </message>
    <message>
        <source>超时</source>
        <translation>timed out</translation>
    </message>
    <message>
        <source>无法删除</source>
        <translation>cannot remove</translation>
    </message>
    <message>
        <source>无法改名</source>
        <translation>cannot rename</translation>
    </message>
    <message>
        <source>无法定位</source>
        <translation>cannot seek</translation>
    </message>
    <message>
        <source>无法改变大小</source>
        <translation>cannot resize</translation>
    </message>
    <message>
        <source>没有权限</source>
        <translation>no permission</translation>
    </message>
    <message>
        <source>无法复制</source>
        <translation>cannot copy</translation>
    </message>
    <message>
        <source>没有权限进入路径上的某个文件夹</source>
        <translation>no permission to search a folder on its path</translation>
    </message>
    <message>
        <source>符号链接构成了循环</source>
        <translation>a loop of symbolic links</translation>
    </message>
    <message>
        <source>路径中有一部分不是文件夹</source>
        <translation>a part of its path is not a folder</translation>
    </message>
    <message>
        <source>文件名太长</source>
        <translation>its name is too long</translation>
    </message>
    <message>
        <source>文件名不符合系统区域设置的编码</source>
        <translation>its name is not valid in the locale&apos;s encoding</translation>
    </message>
    <message>
        <source>这是内核在 /proc 或 /sys 中的文件，不可读取</source>
        <translation>a file of the kernel&apos;s /proc or /sys, not one to read</translation>
    </message>
    <message>
        <source>这是不会结束的特殊文件（它在等待更多数据）</source>
        <translation>a special file that does not end (it waits for more data)</translation>
    </message>
    <message>
        <source>出错</source>
        <translation>failed</translation>
    </message>
    <message>
        <source>%1=%2 中有 NUL 字符</source>
        <translation>%1=%2 holds a NUL character</translation>
    </message>
    <message>
        <source>%1=%2：“%2”不能转换为属性 %1 的类型 %3</source>
        <translation>%1=%2: &quot;%2&quot; does not convert to %3, the type of property %1</translation>
    </message>
    <message>
        <source>超过 %1 MiB 的上限</source>
        <translation>larger than the limit of %1 MiB</translation>
    </message>
    <message>
        <source>文件不存在</source>
        <translation>no such file</translation>
    </message>
    <message>
        <source>这是文件夹，不是文件</source>
        <translation>a folder, not a file</translation>
    </message>
    <message>
        <source>不是普通文件</source>
        <translation>not a regular file</translation>
    </message>
    <message>
        <source>没有读取权限</source>
        <translation>no permission to read it</translation>
    </message>
    <message>
        <source>%1（%2）</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>文件夹不存在</source>
        <translation>no such folder</translation>
    </message>
    <message>
        <source>这是文件，不是文件夹</source>
        <translation>a file, not a folder</translation>
    </message>
    <message>
        <source>没有读取这个文件夹的权限</source>
        <translation>no permission to read the folder</translation>
    </message>
    <message>
        <source>没有进入这个文件夹的权限</source>
        <translation>no permission to search the folder</translation>
    </message>
    <message>
        <source>无法打开（%1）</source>
        <translation>cannot open (%1)</translation>
    </message>
    <message>
        <source>读取出错（%1）</source>
        <translation>read error (%1)</translation>
    </message>
    <message>
        <source>不是有效的 UTF-8 文本</source>
        <translation>not valid UTF-8</translation>
    </message>
    <message>
        <source>含有字节顺序标记（U+FEFF），它只能出现在文件的开头</source>
        <translation>holds a byte order mark (U+FEFF), which is taken only at the start of the file</translation>
    </message>
    <message>
        <source>“%1”不是“名称=值”的形式</source>
        <translation>&quot;%1&quot; is not NAME=VALUE</translation>
    </message>
    <message>
        <source>“%1”的名称前后有空白</source>
        <translation>&quot;%1&quot; has white space around its name</translation>
    </message>
    <message>
        <source>%1=%2：属性 %1 不可写</source>
        <translation>%1=%2: property %1 cannot be written</translation>
    </message>
    <message>
        <source>%1=%2：%1 不是功能块的属性（--strict）</source>
        <translation>%1=%2: %1 is not a property of the block (--strict)</translation>
    </message>
    <message>
        <source>%1=%2：功能块拒绝了这项编辑：%3</source>
        <translation>%1=%2: refused: %3</translation>
    </message>
    <message>
        <source>%1 不是功能块的属性；已作为新的文本属性写入</source>
        <translation>%1 is not a property of the block; written as a new text property</translation>
    </message>
    <message>
        <source>不是 Qt 插件（%1）</source>
        <translation>not a Qt plug-in (%1)</translation>
    </message>
    <message>
        <source>接口标识为“%1”，不是“%2”</source>
        <translation>IID &quot;%1&quot; is not &quot;%2&quot;</translation>
    </message>
    <message>
        <source>它的元数据没有记录 Qt 版本：请用 Qt %1 或更早的 Qt %2 构建它</source>
        <translation>its metadata records no Qt version: build it against Qt %1 or an older Qt %2</translation>
    </message>
    <message>
        <source>它用 Qt %1 构建，而本程序运行在 Qt %2 上：请用 Qt %2 或更早的版本构建它</source>
        <translation>built against Qt %1, but this host runs Qt %2: build it against Qt %2 or older</translation>
    </message>
    <message>
        <source>它用 Qt %1 构建，而本程序运行在 Qt %2 上：请用 Qt %2 或更早的 Qt %3 构建它</source>
        <translation>built against Qt %1, but this host runs Qt %2: build it against Qt %2 or an older Qt %3</translation>
    </message>
    <message>
        <source>它是调试版，而本程序运行在发布版的 Qt %1 上，不加载调试版的插件：请构建发布版</source>
        <translation>a debug build, but this host runs a release build of Qt %1, which loads no debug plug-in: build it in release</translation>
    </message>
    <message>
        <source>它是发布版，而本程序运行在调试版的 Qt %1 上，不加载发布版的插件：请构建调试版</source>
        <translation>a release build, but this host runs a debug build of Qt %1, which loads no release plug-in: build it in debug</translation>
    </message>
    <message>
        <source>在 %1 中没有找到功能块插件</source>
        <translation>no block plug-in found in %1</translation>
    </message>
    <message>
        <source>找到的插件都不提供功能块类型“%1”：%2</source>
        <translation>no plug-in found offers the block type &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>找到 %1 个功能块插件，请用 --block 选择一个：%2</source>
        <translation>%1 block plug-ins found, choose one with --block: %2</translation>
    </message>
    <message>
        <source>%1 个插件提供功能块类型“%2”：采用 %3，不用 %4</source>
        <translation>%1 plug-ins offer the block type &quot;%2&quot;: taking %3, leaving %4</translation>
    </message>
    <message>
        <source>注意：%1</source>
        <translation>note: %1</translation>
    </message>
    <message>
        <source>已跳过 %1</source>
        <translation>skipped %1</translation>
    </message>
    <message>
        <source>%1：%2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>无法加载（%1）</source>
        <translation>cannot be loaded (%1)</translation>
    </message>
    <message>
        <source>无法卸载（%1）</source>
        <translation>cannot be unloaded (%1)</translation>
    </message>
    <message>
        <source>插件对象 %1 不是功能块</source>
        <translation>the plug-in object %1 is not a block</translation>
    </message>
    <message>
        <source>类 %1 没有可调用的无参数构造函数</source>
        <translation>class %1 has no invokable constructor without arguments</translation>
    </message>
    <message>
        <source>未加载</source>
        <translation>not loaded</translation>
    </message>
</context>
<context>
    <name>CExportDialog</name>
    <message>
        <source>图片 (%1)</source>
        <translation>Pictures (%1)</translation>
    </message>
    <message>
        <source>仅导出选中的功能块(&amp;S)</source>
        <translation>Selected blocks &amp;only</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>文件类型由后缀决定：%1</source>
        <translation>The suffix chooses the type: %1</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>浏览(&amp;B)...</source>
        <translation>&amp;Browse...</translation>
    </message>
    <message>
        <source>文件(&amp;F)：</source>
        <translation>&amp;File:</translation>
    </message>
    <message>
        <source>比例(&amp;C)：</source>
        <translation>S&amp;cale:</translation>
    </message>
</context>
<context>
    <name>CMainWindow</name>
    <message>
        <source>无法打开 %1：%2</source>
        <translation>cannot open %1: %2</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Save As</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>未导出</source>
        <translation>Not exported</translation>
    </message>
    <message>
        <source>已导出 %1</source>
        <translation>Exported %1</translation>
    </message>
    <message>
        <source>插件已改变：%1；按 F5 重新加载</source>
        <translation>Plug-in changed: %1; F5 reloads</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>未重新加载插件</source>
        <translation>Plug-ins not reloaded</translation>
    </message>
    <message>
        <source>已重新加载插件；撤销历史已清空：其中的步骤属于重新加载前的功能块</source>
        <translation>Plug-ins reloaded; the undo history was cleared: its steps belong to the blocks from before the reload</translation>
    </message>
    <message>
        <source>重新加载插件时有问题</source>
        <translation>Problems reloading the plug-ins</translation>
    </message>
    <message>
        <source>有的插件或功能块未能照原样重新加载：</source>
        <translation>Some plug-ins or blocks did not come back as they were:</translation>
    </message>
    <message>
        <source>%1 已存在。要替换它吗？</source>
        <translation>%1 exists already. Replace it?</translation>
    </message>
    <message>
        <source>替换(&amp;R)</source>
        <translation>&amp;Replace</translation>
    </message>
    <message>
        <source>功能块图 (*.json);;所有文件 (*)</source>
        <translation>Diagrams (*.json);;All files (*)</translation>
    </message>
    <message>
        <source>未保存</source>
        <translation>Not saved</translation>
    </message>
    <message>
        <source>已保存 %1</source>
        <translation>Saved %1</translation>
    </message>
    <message>
        <source>正在打开 %1</source>
        <translation>Opening %1</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>无法打开</source>
        <translation>Cannot open</translation>
    </message>
    <message>
        <source>未找到功能块插件</source>
        <translation>No block plug-ins were found</translation>
    </message>
    <message>
        <source>端口颜色按数据类型区分</source>
        <translation>Port colours by data type</translation>
    </message>
    <message>
        <source>功能块</source>
        <translation>Blocks</translation>
    </message>
    <message>
        <source>属性</source>
        <translation>Properties</translation>
    </message>
    <message>
        <source>文件(&amp;F)</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>新建(&amp;N)</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>打开(&amp;O)...</source>
        <translation>&amp;Open...</translation>
    </message>
    <message>
        <source>最近打开(&amp;R)</source>
        <translation>Open &amp;Recent</translation>
    </message>
    <message>
        <source>保存(&amp;S)</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>不保存(&amp;D)</source>
        <translation>&amp;Discard</translation>
    </message>
    <message>
        <source>另存为(&amp;A)...</source>
        <translation>Save &amp;As...</translation>
    </message>
    <message>
        <source>退出(&amp;Q)</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>编辑(&amp;E)</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>撤销(&amp;U)</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>重做(&amp;R)</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>剪切(&amp;T)</source>
        <translation>Cu&amp;t</translation>
    </message>
    <message>
        <source>%1：%2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>概览</source>
        <translation>Overview</translation>
    </message>
    <message>
        <source>问题</source>
        <translation>Problems</translation>
    </message>
    <message numerus="yes">
        <source>%n 个问题</source>
        <translation>
            <numerusform>%n problem</numerusform>
            <numerusform>%n problems</numerusform>
        </translation>
    </message>
    <message>
        <source>复制(&amp;C)</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>通知记录</source>
        <translation>Notification Log</translation>
    </message>
    <message>
        <source>粘贴(&amp;P)</source>
        <translation>&amp;Paste</translation>
    </message>
    <message>
        <source>创建副本(&amp;L)</source>
        <translation>Dup&amp;licate</translation>
    </message>
    <message>
        <source>删除(&amp;D)</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>全选(&amp;A)</source>
        <translation>Select &amp;All</translation>
    </message>
    <message>
        <source>导出(&amp;E)...</source>
        <translation>&amp;Export...</translation>
    </message>
    <message>
        <source>重新加载插件(&amp;L)</source>
        <translation>Re&amp;load Plug-ins</translation>
    </message>
    <message>
        <source>视图(&amp;V)</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>放大(&amp;I)</source>
        <translation>Zoom &amp;In</translation>
    </message>
    <message>
        <source>缩小(&amp;O)</source>
        <translation>Zoom &amp;Out</translation>
    </message>
    <message>
        <source>显示全图(&amp;F)</source>
        <translation>&amp;Fit Diagram</translation>
    </message>
    <message>
        <source>对齐网格(&amp;G)</source>
        <translation>Snap to &amp;Grid</translation>
    </message>
    <message>
        <source>概览(&amp;V)</source>
        <translation>O&amp;verview</translation>
    </message>
    <message>
        <source>粘贴到此处(&amp;P)</source>
        <translation>&amp;Paste Here</translation>
    </message>
    <message>
        <source>问题(&amp;P)</source>
        <translation>&amp;Problems</translation>
    </message>
    <message>
        <source>通知记录(&amp;N)</source>
        <translation>&amp;Notification Log</translation>
    </message>
    <message>
        <source>原始属性(&amp;R)</source>
        <translation>&amp;Raw Properties</translation>
    </message>
    <message>
        <source>工具(&amp;T)</source>
        <translation>&amp;Tools</translation>
    </message>
    <message>
        <source>检查插件(&amp;C)...</source>
        <translation>&amp;Check Plug-in...</translation>
    </message>
    <message>
        <source>没有插件提供这个功能块</source>
        <translation>No plug-in offers this block</translation>
    </message>
    <message>
        <source>请只选中一个功能块，再检查它的插件</source>
        <translation>Select one block to check its plug-in</translation>
    </message>
    <message>
        <source>未检查插件</source>
        <translation>Plug-in not checked</translation>
    </message>
    <message>
        <source>正在检查 %1</source>
        <translation>Checking %1</translation>
    </message>
    <message>
        <source>已取消检查 %1</source>
        <translation>Check of %1 cancelled</translation>
    </message>
    <message>
        <source>布局</source>
        <translation>Layout</translation>
    </message>
    <message numerus="yes">
        <source>已打开 %1；%n 个功能块与其他功能块重叠，已移开（可撤销）</source>
        <translation>
            <numerusform>Opened %1; %n block drawn over others was moved apart (undo restores it)</numerusform>
            <numerusform>Opened %1; %n blocks drawn over others were moved apart (undo restores them)</numerusform>
        </translation>
    </message>
    <message>
        <source>已打开 %1</source>
        <translation>Opened %1</translation>
    </message>
    <message numerus="yes">
        <source>已打开 %1，有 %n 个问题</source>
        <translation>
            <numerusform>Opened %1 with %n problem</numerusform>
            <numerusform>Opened %1 with %n problems</numerusform>
        </translation>
    </message>
    <message>
        <source>打开时有问题</source>
        <translation>Opened with problems</translation>
    </message>
    <message>
        <source>%1 中有部分内容无法打开：</source>
        <translation>Some of %1 could not be opened:</translation>
    </message>
    <message>
        <source>未保存的更改</source>
        <translation>Unsaved changes</translation>
    </message>
    <message>
        <source>图中有尚未保存的更改。</source>
        <translation>The diagram has changes that are not saved.</translation>
    </message>
    <message>
        <source>保存并丢弃</source>
        <translation>Save and drop</translation>
    </message>
    <message>
        <source>文件中有功能块没有接受的内容，保存时将丢弃：</source>
        <translation>The file held things that the blocks did not take. Saving drops them:</translation>
    </message>
    <message>
        <source>打开图</source>
        <translation>Open diagram</translation>
    </message>
    <message>
        <source>保存图</source>
        <translation>Save diagram</translation>
    </message>
    <message>
        <source>文件已被改动</source>
        <translation>File Changed</translation>
    </message>
    <message>
        <source>保存会用本窗口中的图替换其他程序写入的内容。</source>
        <translation>Saving replaces what the other program wrote with the diagram of this window.</translation>
    </message>
    <message>
        <source>覆盖(&amp;O)</source>
        <translation>&amp;Overwrite</translation>
    </message>
    <message>
        <source>其他程序改动了 %1。要重新载入它吗？</source>
        <translation>Another program changed %1. Reload it?</translation>
    </message>
    <message>
        <source>重新载入将丢弃本窗口中未保存的修改。</source>
        <translation>Reloading discards the unsaved changes of this window.</translation>
    </message>
    <message>
        <source>重新载入(&amp;R)</source>
        <translation>&amp;Reload</translation>
    </message>
    <message>
        <source>未命名</source>
        <translation>untitled</translation>
    </message>
    <message>
        <source>连线(&amp;W)...</source>
        <translation>&amp;Wire...</translation>
    </message>
    <message>
        <source>请只选中一个功能块，再从它的输出连线</source>
        <translation>Select one block to wire from its outputs</translation>
    </message>
</context>
<context>
    <name>CMoveBlocksCommand</name>
    <message>
        <source>移动</source>
        <translation>Move</translation>
    </message>
</context>
<context>
    <name>CNotificationLog</name>
    <message>
        <source>      写入 %1 = %2</source>
        <translation>      wrote %1 = %2</translation>
    </message>
    <message>
        <source>      删除 %1</source>
        <translation>      removed %1</translation>
    </message>
    <message>
        <source>%1：%2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1：撤销 %2</source>
        <translation>%1: undo %2</translation>
    </message>
    <message>
        <source>%1：重做 %2</source>
        <translation>%1: redo %2</translation>
    </message>
</context>
<context>
    <name>CNotificationLogView</name>
    <message>
        <source>清除(&amp;C)</source>
        <translation>&amp;Clear</translation>
    </message>
</context>
<context>
    <name>CPlaceBlocksCommand</name>
    <message>
        <source>放置 %1</source>
        <translation>Place %1</translation>
    </message>
    <message>
        <source>删除 %1</source>
        <translation>Delete %1</translation>
    </message>
</context>
<context>
    <name>CPlaceholderBlock</name>
    <message>
        <source>（无功能块类型）</source>
        <translation>(no block type)</translation>
    </message>
    <message>
        <source>%1。功能块按读取时的原样保留。</source>
        <translation>%1. The block is kept as it was read.</translation>
    </message>
</context>
<context>
    <name>CPluginCheck</name>
    <message>
        <source>找不到 fbd-inspect：它应在 %1 中</source>
        <translation>Cannot find fbd-inspect: it belongs in %1</translation>
    </message>
    <message>
        <source>无法启动 %1：%2</source>
        <translation>Cannot start %1: %2</translation>
    </message>
    <message>
        <source>fbd-inspect 没有给出报告（退出状态 %1）：%2</source>
        <translation>fbd-inspect gave no report (exit status %1): %2</translation>
    </message>
</context>
<context>
    <name>CPortStyle</name>
    <message>
        <source>标识</source>
        <translation>identifier</translation>
    </message>
    <message>
        <source>使能</source>
        <translation>enable</translation>
    </message>
    <message>
        <source>文本</source>
        <translation>text</translation>
    </message>
    <message>
        <source>告警</source>
        <translation>alarm</translation>
    </message>
    <message>
        <source>类型 %1</source>
        <translation>type %1</translation>
    </message>
</context>
<context>
    <name>CProblemsPanel</name>
    <message>
        <source>功能块</source>
        <translation>Block</translation>
    </message>
    <message>
        <source>问题</source>
        <translation>Problem</translation>
    </message>
</context>
<context>
    <name>CPropertyPanel</name>
    <message>
        <source>功能块的配置检查</source>
        <translation>The block&apos;s configuration check</translation>
    </message>
    <message numerus="yes">
        <source>已选择 %n 个功能块</source>
        <translation>
            <numerusform>%n block selected</numerusform>
            <numerusform>%n blocks selected</numerusform>
        </translation>
    </message>
    <message>
        <source>未选择功能块</source>
        <translation>No block selected</translation>
    </message>
    <message>
        <source>上一次编辑：功能块的拒绝，或它移除的连线</source>
        <translation>The last edit: the block&apos;s refusal, or the wires it removed</translation>
    </message>
</context>
<context>
    <name>CRawJsonReader</name>
    <message>
        <source>文档结束后还有内容</source>
        <translation>there is more after the end of the document</translation>
    </message>
    <message>
        <source>嵌套超过 %1 层</source>
        <translation>nested more than %1 levels deep</translation>
    </message>
    <message>
        <source>应为“,”或“}”</source>
        <translation>expected &quot;,&quot; or &quot;}&quot;</translation>
    </message>
    <message>
        <source>应为“,”或“]”</source>
        <translation>expected &quot;,&quot; or &quot;]&quot;</translation>
    </message>
    <message>
        <source>应为用引号括起的键</source>
        <translation>expected a key in quotes</translation>
    </message>
    <message>
        <source>键后应为“:”</source>
        <translation>expected &quot;:&quot; after the key</translation>
    </message>
    <message>
        <source>字符串超过 %1 字节</source>
        <translation>a string longer than %1 bytes</translation>
    </message>
    <message>
        <source>“\u”后应为四位十六进制数</source>
        <translation>expected four hexadecimal digits after &quot;\u&quot;</translation>
    </message>
    <message>
        <source>字符串中有无效的转义</source>
        <translation>an invalid escape in a string</translation>
    </message>
    <message>
        <source>字符串没有结束</source>
        <translation>a string that does not end</translation>
    </message>
    <message>
        <source>字符串中有未转义的控制字符</source>
        <translation>a control character in a string that is not escaped</translation>
    </message>
    <message>
        <source>字符串中有无效的 UTF-8</source>
        <translation>invalid UTF-8 in a string</translation>
    </message>
    <message>
        <source>无效的数</source>
        <translation>an invalid number</translation>
    </message>
    <message>
        <source>小数点后应为数字</source>
        <translation>expected digits after the decimal point</translation>
    </message>
    <message>
        <source>指数中应为数字</source>
        <translation>expected digits in the exponent</translation>
    </message>
    <message>
        <source>应为值</source>
        <translation>expected a value</translation>
    </message>
    <message>
        <source>文档没有结束</source>
        <translation>the document does not end</translation>
    </message>
    <message>
        <source>值超过 %1 个</source>
        <translation>more than %1 values</translation>
    </message>
</context>
<context>
    <name>CRawPropertyView</name>
    <message>
        <source>（无效）</source>
        <translation>(invalid)</translation>
    </message>
    <message>
        <source>键</source>
        <translation>Key</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>来源</source>
        <translation>Origin</translation>
    </message>
    <message>
        <source>值</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>声明</source>
        <translation>declared</translation>
    </message>
    <message>
        <source>声明，只读</source>
        <translation>declared, read-only</translation>
    </message>
    <message>
        <source>动态</source>
        <translation>dynamic</translation>
    </message>
</context>
<context>
    <name>CSaveTarget</name>
    <message>
        <source>它是符号链接，但没有通向现有的文件（链接断开或成环）</source>
        <translation>it is a symbolic link that leads to no existing file (broken, or in a loop)</translation>
    </message>
    <message>
        <source>它是文件夹，不是文件</source>
        <translation>it is a folder, not a file</translation>
    </message>
    <message>
        <source>无法设置新文件的权限（%1）</source>
        <translation>cannot set the permissions of the new file (%1)</translation>
    </message>
    <message>
        <source>它是字符设备，不是普通文件</source>
        <translation>it is a character device, not a regular file</translation>
    </message>
    <message>
        <source>它是块设备，不是普通文件</source>
        <translation>it is a block device, not a regular file</translation>
    </message>
    <message>
        <source>它是命名管道（FIFO），不是普通文件</source>
        <translation>it is a named pipe (FIFO), not a regular file</translation>
    </message>
    <message>
        <source>它是套接字，不是普通文件</source>
        <translation>it is a socket, not a regular file</translation>
    </message>
    <message>
        <source>它不是普通文件</source>
        <translation>it is not a regular file</translation>
    </message>
</context>
<context>
    <name>CWireMenu</name>
    <message>
        <source>%1（替换 %2）</source>
        <translation>%1 (replacing %2)</translation>
    </message>
</context>
<context>
    <name>CWireRecords</name>
    <message>
        <source>&quot;wires&quot; 不是列表，已略去</source>
        <translation>the &quot;wires&quot; are not a list and are left out</translation>
    </message>
    <message>
        <source>连线 %1</source>
        <translation>wire %1</translation>
    </message>
    <message>
        <source>%1：已略去，它的两端没有都指明图中的功能块和端口</source>
        <translation>%1: left out, it does not name a block and port of the diagram at both ends</translation>
    </message>
    <message>
        <source>%1：已略去：%2</source>
        <translation>%1: left out: %2</translation>
    </message>
    <message>
        <source>%1：已略去：与连线 %2 重复</source>
        <translation>%1: left out: it repeats wire %2</translation>
    </message>
</context>
<context>
    <name>CWiresCommand</name>
    <message numerus="yes">
        <source>%n 条连线</source>
        <translation>
            <numerusform>%n wire</numerusform>
            <numerusform>%n wires</numerusform>
        </translation>
    </message>
    <message>
        <source>连线 %1</source>
        <translation>Wire %1</translation>
    </message>
    <message>
        <source>删除 %1</source>
        <translation>Delete %1</translation>
    </message>
    <message>
        <source>改接 %1</source>
        <translation>Reconnect %1</translation>
    </message>
</context>
</TS>
