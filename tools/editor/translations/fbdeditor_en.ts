<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>CBlockState</name>
    <message>
        <location filename="../cblockstate.cpp" line="46"/>
        <source>%1：功能块没有此属性</source>
        <translation>%1: the block has no such property</translation>
    </message>
</context>
<context>
    <name>CDiagramClipboard</name>
    <message>
        <location filename="../cdiagramclipboard.cpp" line="85"/>
        <source>剪切</source>
        <translation>Cut</translation>
    </message>
    <message>
        <location filename="../cdiagramclipboard.cpp" line="101"/>
        <location filename="../cdiagramclipboard.cpp" line="108"/>
        <source>粘贴</source>
        <translation>Paste</translation>
    </message>
    <message>
        <location filename="../cdiagramclipboard.cpp" line="116"/>
        <source>创建副本</source>
        <translation>Duplicate</translation>
    </message>
</context>
<context>
    <name>CDiagramFile</name>
    <message>
        <location filename="../cdiagramfile.cpp" line="110"/>
        <source>没有插件提供功能块类型“%1”</source>
        <translation>No plug-in offers the block type &quot;%1&quot;</translation>
    </message>
    <message>
        <location filename="../cdiagramfile.cpp" line="146"/>
        <source>复制的功能块</source>
        <translation>the copied blocks</translation>
    </message>
    <message>
        <location filename="../cdiagramfile.cpp" line="167"/>
        <source>%2 字节中只写入了 %1 字节</source>
        <translation>only %1 of %2 bytes were written</translation>
    </message>
    <message>
        <location filename="../cdiagramfile.cpp" line="169"/>
        <source>无法写入 %1：%2</source>
        <translation>Cannot write %1: %2</translation>
    </message>
    <message>
        <location filename="../cdiagramfile.cpp" line="181"/>
        <source>已取消打开 %1</source>
        <translation>Opening %1 was cancelled</translation>
    </message>
    <message>
        <location filename="../cdiagramfile.cpp" line="201"/>
        <source>功能块 %1</source>
        <translation>block %1</translation>
    </message>
    <message>
        <location filename="../cdiagramfile.cpp" line="222"/>
        <source>无法读取 %1：%2</source>
        <translation>Cannot read %1: %2</translation>
    </message>
    <message>
        <location filename="../cdiagramfile.cpp" line="234"/>
        <source>%1 不是有效的 JSON：%2（偏移 %3）</source>
        <translation>%1 is not valid JSON: %2 at offset %3</translation>
    </message>
    <message>
        <location filename="../cdiagramfile.cpp" line="242"/>
        <source>%1 不是图：需要 &quot;format&quot;: &quot;%2&quot; 和 &quot;blocks&quot; 列表</source>
        <translation>%1 is not a diagram: it needs &quot;format&quot;: &quot;%2&quot; and a &quot;blocks&quot; list</translation>
    </message>
    <message>
        <location filename="../cdiagramfile.cpp" line="248"/>
        <source>%1 没有给出图格式版本；本编辑器读取版本 %2</source>
        <translation>%1 gives no diagram format version; this editor reads version %2</translation>
    </message>
    <message>
        <location filename="../cdiagramfile.cpp" line="255"/>
        <source>%1 的图格式版本为 %2；本编辑器读取版本 %3</source>
        <translation>%1 has diagram format version %2; this editor reads version %3</translation>
    </message>
    <message>
        <location filename="../cdiagramfile.cpp" line="268"/>
        <source>%1：已略去，它不是功能块</source>
        <translation>%1: left out, it is no block</translation>
    </message>
    <message>
        <location filename="../cdiagramfile.cpp" line="277"/>
        <source>%1：%2；按读取时的原样保留</source>
        <translation>%1: %2; it is kept as it was read</translation>
    </message>
    <message>
        <location filename="../cdiagramfile.cpp" line="292"/>
        <source>%1：没有位置，放在左上角</source>
        <translation>%1: has no position and is placed at the top left</translation>
    </message>
    <message>
        <location filename="../cdiagramfile.cpp" line="302"/>
        <source>%1：其 &quot;properties&quot; 不是对象</source>
        <translation>%1: its &quot;properties&quot; are not an object</translation>
    </message>
    <message>
        <location filename="../cdiagramfile.cpp" line="311"/>
        <source>%1：%2 不是单个值</source>
        <translation>%1: %2 is not a single value</translation>
    </message>
</context>
<context>
    <name>CMainWindow</name>
    <message>
        <location filename="../cmainwindow.cpp" line="397"/>
        <source>连线(&amp;W)...</source>
        <translation>&amp;Wire...</translation>
    </message>
    <message>
        <location filename="../cmainwindow.cpp" line="445"/>
        <source>请只选中一个功能块，再从它的输出连线</source>
        <translation>Select one block to wire from its outputs</translation>
    </message>
    <message>
        <location filename="../cmainwindow.cpp" line="51"/>
        <source>功能块图 (*.json);;所有文件 (*)</source>
        <translation>Diagrams (*.json);;All files (*)</translation>
    </message>
    <message>
        <location filename="../cmainwindow.cpp" line="228"/>
        <source>未保存</source>
        <translation>Not saved</translation>
    </message>
    <message>
        <location filename="../cmainwindow.cpp" line="235"/>
        <source>已保存 %1</source>
        <translation>Saved %1</translation>
    </message>
    <message>
        <location filename="../cmainwindow.cpp" line="245"/>
        <source>正在打开 %1</source>
        <translation>Opening %1</translation>
    </message>
    <message>
        <location filename="../cmainwindow.cpp" line="78"/>
        <location filename="../cmainwindow.cpp" line="245"/>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location filename="../cmainwindow.cpp" line="261"/>
        <source>无法打开</source>
        <translation>Cannot open</translation>
    </message>
    <message>
        <location filename="../cmainwindow.cpp" line="313"/>
        <source>未找到功能块插件</source>
        <translation>No block plug-ins were found</translation>
    </message>
    <message>
        <location filename="../cmainwindow.cpp" line="315"/>
        <source>端口颜色按数据类型区分</source>
        <translation>Port colours by data type</translation>
    </message>
    <message>
        <location filename="../cmainwindow.cpp" line="320"/>
        <source>功能块</source>
        <translation>Blocks</translation>
    </message>
    <message>
        <location filename="../cmainwindow.cpp" line="328"/>
        <source>属性</source>
        <translation>Properties</translation>
    </message>
    <message>
        <location filename="../cmainwindow.cpp" line="362"/>
        <source>文件(&amp;F)</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <location filename="../cmainwindow.cpp" line="363"/>
        <source>新建(&amp;N)</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <location filename="../cmainwindow.cpp" line="365"/>
        <source>打开(&amp;O)...</source>
        <translation>&amp;Open...</translation>
    </message>
    <message>
        <location filename="../cmainwindow.cpp" line="367"/>
        <source>最近打开(&amp;R)</source>
        <translation>Open &amp;Recent</translation>
    </message>
    <message>
        <location filename="../cmainwindow.cpp" line="76"/>
        <location filename="../cmainwindow.cpp" line="371"/>
        <source>保存(&amp;S)</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <location filename="../cmainwindow.cpp" line="75"/>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../cmainwindow.cpp" line="77"/>
        <source>不保存(&amp;D)</source>
        <translation>&amp;Discard</translation>
    </message>
    <message>
        <location filename="../cmainwindow.cpp" line="373"/>
        <source>另存为(&amp;A)...</source>
        <translation>Save &amp;As...</translation>
    </message>
    <message>
        <location filename="../cmainwindow.cpp" line="377"/>
        <source>退出(&amp;Q)</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <location filename="../cmainwindow.cpp" line="384"/>
        <source>编辑(&amp;E)</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <location filename="../cmainwindow.cpp" line="385"/>
        <source>撤销(&amp;U)</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <location filename="../cmainwindow.cpp" line="388"/>
        <source>重做(&amp;R)</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <location filename="../cmainwindow.cpp" line="399"/>
        <source>剪切(&amp;T)</source>
        <translation>Cu&amp;t</translation>
    </message>
    <message>
        <location filename="../cmainwindow.cpp" line="402"/>
        <source>复制(&amp;C)</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <location filename="../cmainwindow.cpp" line="405"/>
        <source>粘贴(&amp;P)</source>
        <translation>&amp;Paste</translation>
    </message>
    <message>
        <location filename="../cmainwindow.cpp" line="408"/>
        <source>创建副本(&amp;L)</source>
        <translation>Dup&amp;licate</translation>
    </message>
    <message>
        <location filename="../cmainwindow.cpp" line="411"/>
        <source>删除(&amp;D)</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <location filename="../cmainwindow.cpp" line="416"/>
        <source>全选(&amp;A)</source>
        <translation>Select &amp;All</translation>
    </message>
    <message>
        <location filename="../cmainwindow.cpp" line="427"/>
        <source>视图(&amp;V)</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <location filename="../cmainwindow.cpp" line="429"/>
        <source>放大(&amp;I)</source>
        <translation>Zoom &amp;In</translation>
    </message>
    <message>
        <location filename="../cmainwindow.cpp" line="432"/>
        <source>缩小(&amp;O)</source>
        <translation>Zoom &amp;Out</translation>
    </message>
    <message>
        <location filename="../cmainwindow.cpp" line="434"/>
        <source>显示全图(&amp;F)</source>
        <translation>&amp;Fit Diagram</translation>
    </message>
    <message>
        <location filename="../cmainwindow.cpp" line="438"/>
        <source>对齐网格(&amp;G)</source>
        <translation>Snap to &amp;Grid</translation>
    </message>
    <message>
        <location filename="../cmainwindow.cpp" line="466"/>
        <source>粘贴到此处(&amp;P)</source>
        <translation>&amp;Paste Here</translation>
    </message>
    <message>
        <location filename="../cmainwindow.cpp" line="593"/>
        <source>已打开 %1</source>
        <translation>Opened %1</translation>
    </message>
    <message numerus="yes">
        <location filename="../cmainwindow.cpp" line="596"/>
        <source>已打开 %1，有 %n 个问题</source>
        <translation>
            <numerusform>Opened %1 with %n problem</numerusform>
            <numerusform>Opened %1 with %n problems</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../cmainwindow.cpp" line="597"/>
        <source>打开时有问题</source>
        <translation>Opened with problems</translation>
    </message>
    <message>
        <location filename="../cmainwindow.cpp" line="597"/>
        <source>%1 中有部分内容无法打开：</source>
        <translation>Some of %1 could not be opened:</translation>
    </message>
    <message>
        <location filename="../cmainwindow.cpp" line="627"/>
        <source>未保存的更改</source>
        <translation>Unsaved changes</translation>
    </message>
    <message>
        <location filename="../cmainwindow.cpp" line="627"/>
        <source>图中有尚未保存的更改。</source>
        <translation>The diagram has changes that are not saved.</translation>
    </message>
    <message>
        <location filename="../cmainwindow.cpp" line="637"/>
        <source>保存并丢弃</source>
        <translation>Save and drop</translation>
    </message>
    <message>
        <location filename="../cmainwindow.cpp" line="638"/>
        <source>文件中有功能块没有接受的内容，保存时将丢弃：</source>
        <translation>The file held things that the blocks did not take. Saving drops them:</translation>
    </message>
    <message>
        <location filename="../cmainwindow.cpp" line="652"/>
        <source>打开图</source>
        <translation>Open diagram</translation>
    </message>
    <message>
        <location filename="../cmainwindow.cpp" line="673"/>
        <source>保存图</source>
        <translation>Save diagram</translation>
    </message>
    <message>
        <location filename="../cmainwindow.cpp" line="686"/>
        <source>未命名</source>
        <translation>untitled</translation>
    </message>
</context>
<context>
    <name>CMoveBlocksCommand</name>
    <message>
        <location filename="../cmoveblockscommand.cpp" line="15"/>
        <source>移动</source>
        <translation>Move</translation>
    </message>
</context>
<context>
    <name>CPlaceBlocksCommand</name>
    <message>
        <location filename="../cplaceblockscommand.cpp" line="19"/>
        <source>放置 %1</source>
        <translation>Place %1</translation>
    </message>
    <message>
        <location filename="../cplaceblockscommand.cpp" line="20"/>
        <source>删除 %1</source>
        <translation>Delete %1</translation>
    </message>
    <message>
        <location filename="../cwirescommand.cpp" line="30"/>
        <source>改接 %1</source>
        <translation>Reconnect %1</translation>
    </message>
</context>
<context>
    <name>CPlaceholderBlock</name>
    <message>
        <location filename="../cplaceholderblock.cpp" line="16"/>
        <source>（无功能块类型）</source>
        <translation>(no block type)</translation>
    </message>
    <message>
        <location filename="../cplaceholderblock.cpp" line="21"/>
        <source>%1。功能块按读取时的原样保留。</source>
        <translation>%1. The block is kept as it was read.</translation>
    </message>
</context>
<context>
    <name>CPortItem</name>
    <message>
        <location filename="../cportitem.cpp" line="31"/>
        <source>%1 · %2 · %3 (%4)</source>
        <translation>%1 · %2 · %3 (%4)</translation>
    </message>
</context>
<context>
    <name>CPortStyle</name>
    <message>
        <location filename="../cportstyle.cpp" line="15"/>
        <source>标识</source>
        <translation>identifier</translation>
    </message>
    <message>
        <location filename="../cportstyle.cpp" line="16"/>
        <source>使能</source>
        <translation>enable</translation>
    </message>
    <message>
        <location filename="../cportstyle.cpp" line="17"/>
        <source>文本</source>
        <translation>text</translation>
    </message>
    <message>
        <location filename="../cportstyle.cpp" line="18"/>
        <source>告警</source>
        <translation>alarm</translation>
    </message>
    <message>
        <location filename="../cportstyle.cpp" line="42"/>
        <source>类型 %1</source>
        <translation>type %1</translation>
    </message>
</context>
<context>
    <name>CPropertyPanel</name>
    <message>
        <location filename="../cpropertypanel.cpp" line="89"/>
        <source>功能块的配置检查</source>
        <translation>The block&apos;s configuration check</translation>
    </message>
    <message>
        <location filename="../cpropertypanel.cpp" line="90"/>
        <source>上一次编辑：功能块的拒绝，或它移除的连线</source>
        <translation>The last edit: the block's refusal, or the wires it removed</translation>
    </message>
    <message numerus="yes">
        <location filename="../cpropertypanel.cpp" line="180"/>
        <source>已选择 %n 个功能块</source>
        <translation>
            <numerusform>%n block selected</numerusform>
            <numerusform>%n blocks selected</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../cpropertypanel.cpp" line="182"/>
        <source>未选择功能块</source>
        <translation>No block selected</translation>
    </message>
</context>
<context>
    <name>CDiagram</name>
    <message>
        <location filename="../cdiagram.cpp" line="321"/>
        <source>已移除连线 %1</source>
        <translation>Wires removed: %1</translation>
    </message>
    <message>
        <location filename="../cdiagram.cpp" line="321"/>
        <source>；</source>
        <translation>; </translation>
    </message>
    <message>
        <location filename="../cdiagram.cpp" line="64"/>
        <source>%1 的数据类型为%2，%3 的为%4：连线只连接同一数据类型的端口</source>
        <translation>%1 carries %2 and %3 carries %4: a wire joins ports of one data type</translation>
    </message>
    <message>
        <location filename="../cdiagram.cpp" line="141"/>
        <source>%1 和 %2 都是输出：连线从输出连到输入</source>
        <translation>%1 and %2 are both outputs: a wire runs from an output to an input</translation>
    </message>
    <message>
        <location filename="../cdiagram.cpp" line="142"/>
        <source>%1 和 %2 都是输入：连线从输出连到输入</source>
        <translation>%1 and %2 are both inputs: a wire runs from an output to an input</translation>
    </message>
    <message>
        <location filename="../cdiagram.cpp" line="168"/>
        <source>%1 已有连线：一个输入只接一条连线</source>
        <translation>%1 has a wire already: an input takes one</translation>
    </message>
    <message>
        <location filename="../cdiagram.cpp" line="182"/>
        <source>%1 没有输出 %2</source>
        <translation>%1 has no output %2</translation>
    </message>
    <message>
        <location filename="../cdiagram.cpp" line="183"/>
        <source>%1 没有输入 %2</source>
        <translation>%1 has no input %2</translation>
    </message>
</context>
<context>
    <name>CWireRecords</name>
    <message>
        <location filename="../cwirerecords.cpp" line="56"/>
        <source>&quot;wires&quot; 不是列表，已略去</source>
        <translation>the &quot;wires&quot; are not a list and are left out</translation>
    </message>
    <message>
        <location filename="../cwirerecords.cpp" line="59"/>
        <source>连线 %1</source>
        <translation>wire %1</translation>
    </message>
    <message>
        <location filename="../cwirerecords.cpp" line="66"/>
        <source>%1：已略去，它的两端没有都指明图中的功能块和端口</source>
        <translation>%1: left out, it does not name a block and port of the diagram at both ends</translation>
    </message>
    <message>
        <location filename="../cwirerecords.cpp" line="68"/>
        <location filename="../cwirerecords.cpp" line="72"/>
        <source>%1：已略去：%2</source>
        <translation>%1: left out: %2</translation>
    </message>
</context>
<context>
    <name>CWireMenu</name>
    <message>
        <location filename="../cwiremenu.cpp" line="42"/>
        <source>%1（替换 %2）</source>
        <translation>%1 (replacing %2)</translation>
    </message>
</context>
<context>
    <name>CWiresCommand</name>
    <message numerus="yes">
        <location filename="../cwirescommand.cpp" line="14"/>
        <source>%n 条连线</source>
        <translation>
            <numerusform>%n wire</numerusform>
            <numerusform>%n wires</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../cwirescommand.cpp" line="16"/>
        <source>连线 %1</source>
        <translation>Wire %1</translation>
    </message>
    <message>
        <location filename="../cwirescommand.cpp" line="17"/>
        <source>删除 %1</source>
        <translation>Delete %1</translation>
    </message>
</context>
</TS>
